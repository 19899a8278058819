// What assistive technologies learn of the widgets drawn here rather than by Qt: the progress
// bar, the status bar, the filled panels and caption strips, the group frame, the picture
// boxes and the main window itself, each with its role, name and, for the progress bar, its
// value.
#pragma once

class QWidget;

namespace pixmora {

// Makes Qt's accessibility describe these widgets by what they are. Each of them calls it
// when it is built; once is enough, more does no harm.
void InstallAccessibleWidgets();

// Tells assistive technologies that the name `widget` shows has changed (a caption, a status
// text), so that a screen reader can announce the new one.
void AnnounceNameChange(QWidget* widget);

}  // namespace pixmora
