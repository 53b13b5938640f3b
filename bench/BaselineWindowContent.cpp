#include "BaselineWindow.h"

#include <QMainWindow>
#include <QSplitter>
#include <QTreeWidget>

std::unique_ptr<QMainWindow> MakeBaselineWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto *splitter = new QSplitter(window.get());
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
    window->setCentralWidget(splitter);
    window->resize(780, 540);
    return window;
}
