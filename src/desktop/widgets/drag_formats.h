#pragma once

class QMimeData;

/// The types under which a drag carries one item, and several, each item as one text.
struct LumDragType {
    const char* one;
    const char* several;
};

/// The drags of the libraries, the project's materials and the colour widgets. Windows of other sessions of the
/// program take them too, so the names stay as they are.
namespace LumDragFormat {

/// Materials by their identifiers.
inline constexpr LumDragType libraryMaterial{"lumetra/material-data", "lumetra/multi-material-data"};
inline constexpr LumDragType projectMaterial{"lumetra/inproject-material-data",
                                             "lumetra/multi-inproject-material-data"};
/// Pictures by their paths.
inline constexpr LumDragType environment{"lumetra/hdri-data", "lumetra/multi-hdri-data"};
inline constexpr LumDragType backplate{"lumetra/backplate-data", "lumetra/multi-backplate-data"};
inline constexpr LumDragType texture{"lumetra/texture-data", "lumetra/multi-texture-data"};
/// Colours with their names.
inline constexpr LumDragType namedColor{"lumetra/lumcolor", "lumetra/multilumcolor"};

} // namespace LumDragFormat

/// The number that the first text of the payload under `format` holds, such as a dragged material's identifier; -1
/// where there is none.
int lumDraggedId(const QMimeData& data, const char* format);

/// Whether the data carries a material of the library or of the project.
bool lumIsMaterialDrag(const QMimeData& data);
