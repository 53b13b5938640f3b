#include "StartupWindows.h"

#include "TCloseSimDlg.h"
#include "TLOMAfFind.h"
#include "TSelectComp.h"
#include "Tnewconnectiondlg.h"
#include "Tnewsitedlg.h"
#include "Tnewsitelinkbridgedlg.h"
#include "Tnewsitelinkdlg.h"
#include "Tnewsubnetdlg.h"
#include "Tuacopsmasterdlg.h"

namespace {

using Factory = QWidget *(*)(QWidget *owner, TDirectory &directory);

struct Row
{
    const char *className;
    /** nullptr: the window's class does not exist yet. */
    Factory create;
};

template<class T>
QWidget *make(QWidget *owner, TDirectory &) { return new T(owner); }

// The order in which the program makes them at start.
const Row rows[]{
    {"Tnewsitedlg", make<Tnewsitedlg>},
    {"Tnewsubnetdlg", make<Tnewsubnetdlg>},
    {"Tuacopsmasterdlg", make<Tuacopsmasterdlg>},
    {"Tlicpropsdlg", nullptr},
    {"TSelectComp", make<TSelectComp>},
    {"Tnewsitelinkdlg", make<Tnewsitelinkdlg>},
    {"TSiteLInkLogonHours", nullptr},
    {"Tnewsitelinkbridgedlg", make<Tnewsitelinkbridgedlg>},
    {"TLOMAfFind", make<TLOMAfFind>},
    {"Tnewconnectiondlg", make<Tnewconnectiondlg>},
    {"TConnectionDlg", nullptr},
    {"TCloseSimDlg", [](QWidget *owner, TDirectory &) -> QWidget * { return new TCloseSimDlg(TCloseSimDlg::Form::Simulation, owner); }},
};

} // namespace

StartupWindows::StartupWindows(QWidget *owner, TDirectory &directory)
    : m_owner(owner)
    , m_directory(directory)
    , m_windows(std::size(rows))
{
}

void StartupWindows::createAll()
{
    for (std::size_t row = 0; row < std::size(rows); ++row)
        create(row);
}

QWidget *StartupWindows::window(const QString &className)
{
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        if (className == QLatin1String(rows[row].className))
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
        result.push_back({QString::fromLatin1(row.className), row.create != nullptr});
    return result;
}
