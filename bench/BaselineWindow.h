#pragma once

#include <memory>

class QMainWindow;

/**
 * The yardstick window of the start-up benchmarks: the least Qt Widgets main
 * window with a tree and a report list holding a few lines of text.
 */
std::unique_ptr<QMainWindow> MakeBaselineWindow();
