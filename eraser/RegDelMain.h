#pragma once
// The eraser's start.
class QApplication;

// Names the application "ZOV_RegDel", gives it its icon and Qt's Japanese texts.
void InitRegDelApplication(QApplication& app);

// Shows Form1 as the main window and runs the message loop until it closes.
int RunRegDel();

// Creates the application and runs the eraser in it.
int RegDelMain(int argc, char** argv);
