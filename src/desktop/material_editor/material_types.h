#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <optional>
#include <utility>

/// The types that a user can give a material, as (label, shader class) in the order of the type selector. A section
/// row has a label and a null shader class, and cannot be chosen. The list is made at the first call, with the
/// configuration as it is then, and stays as it is for the rest of the process.
QVector<QPair<QString, QString>> lumMaterialTypes();

/// The label of a shader class that the list lacks: the partner materials' names, or else the class itself.
QString lumUnlistedMaterialTypeLabel(const QString& shaderClass);

/// The label of a type that the configuration leaves out of the list, and the place in the list where it stands when
/// the configuration shows it; nothing for a class that no row of the list names.
std::optional<std::pair<QString, int>> lumHiddenMaterialType(const QString& shaderClass);

/// What a user must know of the Color texture of a type whose own look can hide that texture's pattern; empty for the
/// other types.
QString lumColorTextureNote(const QString& shaderClass);
