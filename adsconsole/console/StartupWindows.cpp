#include "console/StartupWindows.h"

#include "automation/TCloseSimDlg.h"
#include "pickers/TLOMAfFind.h"
#include "pickers/TSelectComp.h"
#include "sites/TSiteLInkLogonHours.h"
#include "sites/Tnewconnectiondlg.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsitelinkbridgedlg.h"
#include "sites/Tnewsitelinkdlg.h"
#include "sites/Tnewsubnetdlg.h"
#include "sites/Tuacopsmasterdlg.h"

#include <QTimer>

namespace adsconsole {

namespace {

using Factory = QWidget *(*)(QWidget *owner, Directory &directory);

struct Row
{
    const char *className;
    /** Both nullptr: the console does not make this window at start. */
    const QMetaObject *type;
    Factory create;
};

template<class T>
QWidget *make(QWidget *owner, Directory &) { return new T(owner); }

template<class T>
constexpr Row row(const char *className, Factory create = make<T>) { return {className, &T::staticMetaObject, create}; }

/**
 * A sheet that every Properties command makes anew for its one opening; the
 * console does not make one at start, which no command would ever show.
 */
constexpr Row madePerOpening(const char *className) { return {className, nullptr, nullptr}; }

// The order in which the program makes them at start.
const Row rows[]{
    row<Tnewsitedlg>("Tnewsitedlg"),
    row<Tnewsubnetdlg>("Tnewsubnetdlg"),
    row<Tuacopsmasterdlg>("Tuacopsmasterdlg"),
    madePerOpening("Tlicpropsdlg"),
    row<TSelectComp>("TSelectComp"),
    row<Tnewsitelinkdlg>("Tnewsitelinkdlg"),
    row<TSiteLInkLogonHours>("TSiteLInkLogonHours"),
    row<Tnewsitelinkbridgedlg>("Tnewsitelinkbridgedlg"),
    row<TLOMAfFind>("TLOMAfFind"),
    row<Tnewconnectiondlg>("Tnewconnectiondlg"),
    madePerOpening("TConnectionDlg"),
    row<vantrel::TCloseSimDlg>("TCloseSimDlg", [](QWidget *owner, Directory &) -> QWidget * {
        return new vantrel::TCloseSimDlg(vantrel::TCloseSimDlg::Form::Simulation, owner);
    }),
};

} // namespace

StartupWindows::StartupWindows(QWidget *owner, Directory &directory)
    : m_owner(owner)
    , m_directory(directory)
    , m_windows(std::size(rows))
{
}

void StartupWindows::createAll(std::size_t fromRow)
{
    if (fromRow >= std::size(rows))
        return;
    create(fromRow);
    QTimer::singleShot(0, m_owner, [this, fromRow] { createAll(fromRow + 1); });
}

QWidget *StartupWindows::window(const QMetaObject &type)
{
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        if (rows[row].type == &type)
            return create(row);
    }
    return nullptr;
}

QWidget *StartupWindows::create(std::size_t row)
{
    if (!m_windows[row] && rows[row].create) {
        QWidget *window = rows[row].create(m_owner, m_directory);
        window->hide();
        m_windows[row] = window;
    }
    return m_windows[row];
}

std::vector<StartupWindows::Entry> StartupWindows::table()
{
    std::vector<Entry> result;
    for (const Row &row : rows)
        result.push_back({QString::fromLatin1(row.className), row.type});
    return result;
}

} // namespace adsconsole
