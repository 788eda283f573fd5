#pragma once
// The eraser's start.
class QApplication;

// Names the application "ZOV_RegDel", gives it its icon and Qt's Japanese texts.
void InitRegDelApplication(QApplication& app);

// Creates the application and Form1 as its window and runs until the window closes.
int RegDelMain(int argc, char** argv);
