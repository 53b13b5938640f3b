// The yardstick for the console's start-up: the least Qt Widgets program that
// shows a main window with a tree and a report list, and reports its first
// paint the same way the console does.
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QSplitter>
#include <QTreeWidget>

using namespace vantrel;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto *splitter = new QSplitter(&window);
    auto *tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    auto *root = new QTreeWidgetItem(tree, {QStringLiteral("Active Directory Sites and Services")});
    new QTreeWidgetItem(root, {QStringLiteral("Sites")});
    new QTreeWidgetItem(root, {QStringLiteral("Services")});
    root->setExpanded(true);
    auto *list = new QTreeWidget(splitter);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Description")});
    new QTreeWidgetItem(list, {QStringLiteral("Sites"), QStringLiteral("Sites Container")});
    new QTreeWidgetItem(list, {QStringLiteral("Services"), QStringLiteral("Container")});
    window.setCentralWidget(splitter);
    window.resize(780, 540);
    ReportFirstPaintIfAsked(&window);
    window.show();
    return application.exec();
}
