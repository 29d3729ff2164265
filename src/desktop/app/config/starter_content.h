#pragma once

#include <QStringList>

/// Brings the starter content that the program ships (materials, environments, textures and the rest) into the
/// resource root, and keeps what it brought up to date with later versions without touching what the user made of
/// it. A record in the resource root holds what each file was when it was shipped:
/// - a file that still is as shipped is replaced by a newer version of it;
/// - a file that the user changed, and one in the place of which the user put a file of their own, stays as it is;
/// - a file that the user removed does not come back;
/// - a file that a later version ships for the first time is brought in where nothing lies in its place.
/// At the first start every file comes where nothing lies in its place. A resource root made before the record existed
/// gets no file later on: which of its files the user changed or removed cannot be told. Only the files there that are
/// already as shipped go into the record, so that their later versions reach it.
/// Returns the paths, relative to the root, of the files that it wrote.
QStringList lumBringStarterContent(const QString& shipped, const QString& root, bool firstStart);

/// The record's file in the resource root.
inline constexpr const char* lumStarterContentRecord = "starter_content";
