#pragma once
// The tool buttons' pictures, drawn here rather than shipped as files.
#include <QPixmap>

QPixmap PointGlyph();  // a yellow disc with a black outline
QPixmap StartGlyph();  // a green pennant, a small arrow leaving its foot to the right
QPixmap TargetGlyph(); // a red pennant, a small arrow coming from the left to its foot
QPixmap InsertGlyph(); // a yellow triangle pointing right with a black outline
