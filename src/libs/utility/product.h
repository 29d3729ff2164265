#pragma once

#include <QString>

/// What Lumetra says about itself.
namespace LumProduct {

inline constexpr int majorVersion = 4;
inline constexpr int minorVersion = 3;
inline constexpr int buildNumber = 18;

inline QString versionText()
{
    return QString("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(buildNumber);
}

/// The title of the product's message boxes, unless a box has a title of its own.
inline QString boxTitle()
{
    return QString("Lumetra %1").arg(majorVersion);
}

inline constexpr const char* organization = "Orvane";

/// In the domain that is reserved for examples, until the product has an address of its own.
inline constexpr const char* supportAddress = "support@orvane.example";

} // namespace LumProduct
