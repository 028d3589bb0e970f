#pragma once
// The window's controls as Qt widgets, built from their description, with the
// few behaviours in which they differ from Qt's defaults:
//  - edit fields and the text part of drop-down lists have no length limit and
//    select their whole text when the keyboard brings the focus in, and on the
//    first left click that brings it in;
//  - Enter in an edit field or a drop-down list does nothing; on a focused push
//    button it clicks the button;
//  - drop-down lists complete nothing and insert nothing;
//  - read-only boxes wrap at their width, pass Tab on, can be focused and their
//    text selected, and keep one line in view however small they are.

#include <QFont>

#include "form/form1_layout.h"

class QWidget;

namespace qtui {

// The window's font: DejaVu Sans (on every Debian desktop) at 11 pixels, narrowed,
// whose 13-pixel lines and widths fit the layout's labels beside their fields.
QFont WindowFont();

// A child of parent, placed and filled as its layout entry says; parent's font must be set.
QWidget* CreateControl(const form::ControlLayout& entry, QWidget* parent);

}  // namespace qtui
