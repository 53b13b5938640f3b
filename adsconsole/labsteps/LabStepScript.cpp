#include "labsteps/LabStepScript.h"

#include <QFile>

namespace adsconsole {

QString LabStep::describe() const
{
    QStringList words{verb};
    if (!control.isEmpty())
        words.append(control);
    if (!text.isEmpty())
        words.append(text);
    return QStringLiteral("line %1 (%2)").arg(line).arg(words.join(u' '));
}

const QStringList &LabStepScript::verbsWithControl()
{
    static const QStringList verbs{QStringLiteral("type"), QStringLiteral("row"), QStringLiteral("check"),
                                   QStringLiteral("tab"), QStringLiteral("click")};
    return verbs;
}

const QStringList &LabStepScript::verbsWithText()
{
    static const QStringList verbs{QStringLiteral("say"),    QStringLiteral("select"), QStringLiteral("pick"),
                                   QStringLiteral("action"), QStringLiteral("menu"),   QStringLiteral("window"),
                                   QStringLiteral("answer")};
    return verbs;
}

std::optional<LabStepScript> LabStepScript::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    std::optional<LabStepScript> script = parse(QString::fromUtf8(file.readAll()), error);
    if (!script)
        *error = path + QStringLiteral(": ") + *error;
    return script;
}

std::optional<LabStepScript> LabStepScript::parse(const QString &text, QString *error)
{
    LabStepScript script;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        LabStep step;
        step.line = int(i + 1);
        const qsizetype verbEnd = line.indexOf(u' ');
        step.verb = line.left(verbEnd);
        QString rest = verbEnd < 0 ? QString() : line.mid(verbEnd + 1).trimmed();
        if (verbsWithControl().contains(step.verb)) {
            const qsizetype controlEnd = rest.indexOf(u' ');
            step.control = rest.left(controlEnd);
            rest = controlEnd < 0 ? QString() : rest.mid(controlEnd + 1).trimmed();
            if (step.control.isEmpty()) {
                *error = QStringLiteral("line %1: \"%2\" needs a control").arg(step.line).arg(step.verb);
                return std::nullopt;
            }
        } else if (!verbsWithText().contains(step.verb)) {
            *error = QStringLiteral("line %1: unknown step \"%2\"").arg(step.line).arg(step.verb);
            return std::nullopt;
        }
        const bool textOptional = step.verb == QLatin1String("click") || step.verb == QLatin1String("check");
        if (rest.isEmpty() && !textOptional) {
            *error = QStringLiteral("line %1: \"%2\" needs a text").arg(step.line).arg(step.verb);
            return std::nullopt;
        }
        step.text = rest;
        script.m_steps.append(step);
    }
    return script;
}

} // namespace adsconsole
