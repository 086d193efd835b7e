#pragma once
// The program's widget style: Fusion, drawn exactly as Fusion draws, without loading the
// toolkit's image plugins at start; but a titled group box has its line through the middle of
// its title, which is no taller than one line of its font's size, as the dialogs' layouts expect.
//
// Fusion reads a few images of its own from files without naming their format, and reading an
// image that way makes the toolkit load every image plugin it has, with their libraries: a
// dozen and more. At start it would do so twice: for the icon of the menu bar's extension
// button (shown only when the menus do not fit, which the game's always do), made as the menu
// bar is built, and for the frame of a group box at the first paint. Here that icon is made
// when first drawn, and the frame image is read as the PNG it is.
class QPixmap;
class QString;
class QStyle;

namespace platform {

// A new style object, for QApplication::setStyle (which takes it over).
QStyle* createProgramStyle();

// A PNG file (or resource) read as the PNG it is, so that no image plugin is loaded for it; a
// null pixmap when it cannot be read.
QPixmap readPng(const QString& path);

}  // namespace platform
