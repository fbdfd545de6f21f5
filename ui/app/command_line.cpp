#include "ui/app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "ui/window/build_info.h"

namespace pelm {
namespace {

// Qt's options, read by QApplication's constructor (QGuiApplication,
// QApplication, QCoreApplication's QML debugger, and the X11 platform's
// own): with a value, and without. Qt reads them with one dash or two, and a
// value after '=' or as the next argument.
constexpr const char* kQtValueOptions[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowicon",     "icon",
    "qwindowtitle",    "title",
    "session",         "style",
    "stylesheet",      "qmljsdebugger",
    "display",         "name",
    "visual",
};
constexpr const char* kQtFlagOptions[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// The help, line by line: written in Russian, its English in the game's
// translation (context "CommandLine").
constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("CommandLine", "Использование: %1 [--help | --version | --demo | ФАЙЛ]"),
    QT_TRANSLATE_NOOP("CommandLine", "Шарики: столбики из трёх шариков падают в колодец; три шарика одного цвета или"),
    QT_TRANSLATE_NOOP("CommandLine", "больше в ряд, в столбец или по диагонали исчезают."),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "  -h, --help      показать эту справку и выйти"),
    QT_TRANSLATE_NOOP("CommandLine", "  -v, --version   показать версию и выйти"),
    QT_TRANSLATE_NOOP("CommandLine", "  --              дальше только имя файла, даже если оно начинается с '-'"),
    QT_TRANSLATE_NOOP("CommandLine", "  ФАЙЛ            открыть сохранённую игру («Сохранить как...») или повтор"),
    QT_TRANSLATE_NOOP("CommandLine", "  --demo          начать с игры компьютера; любая клавиша возвращает к своей"),
    QT_TRANSLATE_NOOP("CommandLine", "  --verify-replay ПОВТОР  проиграть повтор без окна и вывести его счёт, уровень"),
    QT_TRANSLATE_NOOP("CommandLine", "                  и число столбиков; выход 0, если он доигран до конца"),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Стандартные параметры Qt тоже принимаются: -platform ИМЯ, -style СТИЛЬ,"),
    QT_TRANSLATE_NOOP("CommandLine", "-qwindowgeometry ШxВ+X+Y, -reverse и другие."),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Записи, настройки и сохранённая игра хранятся рядом с программой, если там"),
    QT_TRANSLATE_NOOP("CommandLine", "лежат её данные; иначе записи и игра — в"),
    QT_TRANSLATE_NOOP("CommandLine", "$XDG_DATA_HOME/pelm-balls (~/.local/share/pelm-balls), настройки — в"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "$XDG_CONFIG_HOME/pelm-balls (~/.config/pelm-balls). Подробнее: man 6 pelm-balls."),
};

// A help line in `language`, from the translation built into the program;
// loaded here, as no application (and so no installed translator) exists yet.
QString Translated(const char* text, const Language& language) {
    const QString russian = QString::fromUtf8(text);
    if (language == Language::Russian || russian.isEmpty()) return russian;
    QTranslator translator;
    const QString translated =
        translator.load(TranslationFile(language)) ? translator.translate("CommandLine", text) : QString();
    return translated.isEmpty() ? russian : translated;
}

std::string Help(const std::string& program, const Language& language) {
    QString help;
    for (const char* line : kHelp) {
        QString text = Translated(line, language);
        if (text.contains(QLatin1String("%1"))) text = text.arg(QString::fromStdString(program));
        help += text + QLatin1Char('\n');
    }
    return help.toStdString();
}

CommandLine PrintAndExit(int exitCode, std::string output) {
    CommandLine line;
    line.action = CommandLine::Action::PrintAndExit;
    line.exitCode = exitCode;
    line.output = std::move(output);
    return line;
}

CommandLine Refuse(const std::string& program, const std::string& why) {
    return PrintAndExit(2, program + ": " + why + "\nTry '" + program + " --help' for more information.\n");
}

bool TakesValue(const QString& name) {
    return std::any_of(std::begin(kQtValueOptions), std::end(kQtValueOptions),
                       [&](const char* known) { return name == QLatin1String(known); });
}

// The name of an option as written: without its dashes and its "=value".
QString OptionName(const QString& arg) {
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// The first argument (before "--") that names `name`, as it was written; a
// lone "-" names nothing, and the value of one of Qt's options is skipped.
std::string FirstWritten(const std::vector<std::string>& args, const QString& name) {
    for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const QString arg = QString::fromLatin1(args[i]);
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() < 2) continue;
        if (OptionName(arg) == name) return args[i];
        if (TakesValue(OptionName(arg)) && !arg.contains(QLatin1Char('='))) ++i;
    }
    return std::string();
}

// A lone "-" before "--" (not as a value): an option with no name.
bool LoneDash(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "-") return true;
        const QString arg = QString::fromLatin1(args[i]);
        if (arg.startsWith(QLatin1Char('-')) && TakesValue(OptionName(arg)) && !arg.contains(QLatin1Char('='))) ++i;
    }
    return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args,
                             const Language& language) {
    QCommandLineParser parser;
    // Qt's own options have one dash and a word: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption verifyReplay(QStringLiteral("verify-replay"), QString(), QStringLiteral("replay"));
    const QCommandLineOption demo(QStringLiteral("demo"));
    parser.addOption(help);
    parser.addOption(demo);
    parser.addOption(version);
    parser.addOption(verifyReplay);
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    // Latin-1 keeps every byte: a file name need not be UTF-8, and comes back as it was given.
    QStringList list{QString::fromStdString(program)};
    for (const std::string& arg : args) list << QString::fromLatin1(arg);
    const bool parsed = parser.parse(list);

    // The help and the version win over anything else given.
    if (parser.isSet(help)) return PrintAndExit(0, Help(program, language));
    if (parser.isSet(version)) return PrintAndExit(0, program + " " PELM_VERSION "\n");
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) return Refuse(program, "unknown option '" + FirstWritten(args, unknown.front()) + "'");
        return Refuse(program, parser.errorText().toStdString());
    }
    if (LoneDash(args)) return Refuse(program, "unknown option '-'");
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refuse(program, "one saved game at a time ('" + files[1].toLatin1().toStdString() + "')");
    CommandLine line;
    if (parser.isSet(demo) && parser.isSet(verifyReplay)) return Refuse(program, "the demo, or a replay to verify");
    if (parser.isSet(demo) && !files.isEmpty())
        return Refuse(program, "the demo, or a file to open ('" + files[0].toLatin1().toStdString() + "')");
    if (parser.isSet(verifyReplay)) {
        if (!files.isEmpty())
            return Refuse(program,
                          "a replay to verify, or a file to open ('" + files[0].toLatin1().toStdString() + "')");
        line.action = CommandLine::Action::VerifyReplay;
        line.file = parser.value(verifyReplay).toLatin1().toStdString();
        return line;
    }
    if (!files.isEmpty()) line.file = files.front().toLatin1().toStdString();
    line.demo = parser.isSet(demo);
    line.displayChosen = parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
    return line;
}

int ArgumentsForQt(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) return i;
    return argc;
}

}  // namespace pelm
