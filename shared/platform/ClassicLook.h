#pragma once

class QApplication;

/** Gives the application the simulated platform's look: the Windows style and its grey palette. */
void ApplyClassicLook(QApplication &application);
