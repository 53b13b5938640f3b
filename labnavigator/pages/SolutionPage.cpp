/*
 * Fills the solution template with a movie name, or replaces it with a placeholder line, and
 * writes the result as the learner's solution page. build reads the template, pageText chooses the
 * player or the placeholder through playable, and GeneratedPage writes the page with a base at the
 * template's folder.
 */
#include "pages/SolutionPage.h"

#include "pages/GeneratedPage.h"
#include "notes/LearnerFiles.h"
#include "platform/AppDir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace labnavigator {

namespace {

// The last character of this text is the empty value's closing quote, so found + size - 1 points
// at that quote.
const QString SrcParameter = QStringLiteral("param name=\"SRC\" value=\"\"");

} // namespace

QString SolutionPage::templateFile(const QString &appDir)
{
    return vantrel::AppDir::resolve(QStringLiteral("RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"), appDir);
}

QString SolutionPage::pageFile(const QString &appDir)
{
    return LearnerFiles(appDir).solutionPage();
}

QString SolutionPage::movieFile(const QString &appDir, const QString &movie)
{
    return vantrel::AppDir::resolve(QStringLiteral("RESOURCES\\SHOCKED\\") + movie, appDir);
}

bool SolutionPage::staysInMovieFolder(const QString &movie)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Empty names, rooted names and names with a colon are refused before splitting. After
    // splitting, "a/../b" is refused because one part is "..", while "sub/m.dcr" passes.
    if (movie.isEmpty() || movie.startsWith(u'/') || movie.startsWith(u'\\') || movie.contains(u':'))
        return false;
    return !movie.split(separators).contains(QStringLiteral(".."));
}

QString SolutionPage::withMovie(const QString &templateText, const QString &movie)
{
    const qsizetype found = templateText.indexOf(SrcParameter);
    if (found < 0)
        return templateText;
    QString page = templateText;
    // Between the two quotes that close the value.
    return page.insert(found + SrcParameter.size() - 1, movie.toHtmlEscaped());
}

QString SolutionPage::placeholder(const QString &appDir, const QString &movie)
{
    // appDir is joined without a separator because it carries its own trailing one. The whole line
    // is escaped, so the movie name cannot add markup.
    const QString looked = appDir + QStringLiteral("RESOURCES") + QDir::separator() + QStringLiteral("SHOCKED")
        + QDir::separator() + movie;
    return (QStringLiteral("Beta Place Holder For File ") + looked).toHtmlEscaped();
}

bool SolutionPage::playable(const QString &appDir, const QString &movie)
{
    return staysInMovieFolder(movie) && QFileInfo(movieFile(appDir, movie)).isFile();
}

QString SolutionPage::pageText(const QString &templateText, const QString &appDir, const QString &movie)
{
    if (playable(appDir, movie))
        return withMovie(templateText, movie);
    return placeholder(appDir, movie);
}

bool SolutionPage::build(const QString &appDir, const QString &movie, QString *error)
{
    QString text;
    if (!GeneratedPage::readTemplate(templateFile(appDir), &text, error))
        return false;
    // The movies lie in the template's folder, so a bare movie name in SRC resolves to the movie
    // file.
    const QString movies = QFileInfo(templateFile(appDir)).absolutePath();
    return GeneratedPage::write(pageFile(appDir), GeneratedPage::withBase(pageText(text, appDir, movie), movies), error);
}

} // namespace labnavigator
