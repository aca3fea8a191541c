#pragma once

#include <QString>

// The maker's addresses, shown in the about box and the help menu.
namespace MakerInfo {

inline QString WebAddress()
{
    return QStringLiteral("https://www.nordavik.de");
}

inline QString MailAddress()
{
    return QStringLiteral("mailto:turvalo@nordavik.de");
}

// The maker's notice in the window caption and the about box.
inline QString Notice()
{
    return QStringLiteral("© Nordavik");
}

} // namespace MakerInfo
