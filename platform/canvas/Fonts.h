#pragma once
// Logical fonts on the installed faces. A created font is a face at the em size
// that gives the asked cell height, a horizontal scale for the asked average
// width, and a face with Japanese glyphs for characters the first one lacks.
// Created fonts are kept in a cache, because the renderer creates one for every
// character it draws.
#include "platform/canvas/Canvas.h"

#include <QRawFont>
#include <QString>

struct TFontHandle::Impl {
    TLogFont LogFont;   // as created, the face name cut to 31 bytes
    QRawFont Face;      // at the em size
    QRawFont Fallback;  // invalid when Face is one of the Japanese faces itself
    qreal ScaleX = 1;   // stretches the glyphs to the asked average width
    qreal Ascent = 0;   // the cell above and below the base line, in pixels
    qreal Descent = 0;
};

namespace platform {

// The installed family that stands for a face name of a drawing (UTF-8): the face
// itself when installed, the Japanese faces of this system for the usual Windows
// faces (gothic and mincho, fixed and proportional), IPAGothic for any other.
QString FamilyForFace(const QString& face);

// The font a canvas uses before one is chosen: the default face, a 16-pixel cell.
TFontHandle DefaultFont();

// Cut to at most 31 bytes without splitting a two-byte character.
std::string CutFaceName(const std::string& cp932);

// How many created fonts the cache keeps alive.
constexpr size_t kFontCacheSize = 512;

} // namespace platform
