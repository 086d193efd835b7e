#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <optional>

namespace {

// The game's translations are built into the program under this prefix.
const QString kOwnTranslations = QStringLiteral(":/i18n");

std::optional<Language> spoken(const QString& name) {
    const QLocale locale(name);
    switch (locale.language()) {
        case QLocale::Chinese:
            return locale.script() == QLocale::TraditionalChineseScript
                       ? Language::TraditionalChinese
                       : Language::SimplifiedChinese;
        case QLocale::English:
            return Language::English;
        default:
            return std::nullopt;
    }
}

QLocale localeOf(Language language) {
    switch (language) {
        case Language::SimplifiedChinese:
            return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
        case Language::TraditionalChinese:
            return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
        case Language::English:
            break;
    }
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English);
}

// The file name's language part, as in tessarin_zh_TW.qm and qtbase_zh_TW.qm.
QString fileSuffix(Language language) {
    switch (language) {
        case Language::SimplifiedChinese:
            return QStringLiteral("zh_CN");
        case Language::TraditionalChinese:
            return QStringLiteral("zh_TW");
        case Language::English:
            break;
    }
    return QStringLiteral("en");
}

}  // namespace

Language languageFor(const QStringList& uiLanguages, TextPlace place) {
    for (const QString& name : uiLanguages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
            return place == TextPlace::Window ? Language::SimplifiedChinese : Language::English;
        }
        if (const std::optional<Language> language = spoken(name)) return *language;
    }
    return Language::English;
}

Language systemLanguage(TextPlace place) {
    return languageFor(QLocale::system().uiLanguages(), place);
}

Translations::Translations(Language language) : m_language(language) {
    QLocale::setDefault(localeOf(language));
    if (language == Language::SimplifiedChinese) {
        m_ownLoaded = true;
    } else {
        m_own = std::make_unique<QTranslator>();
        m_ownLoaded =
            m_own->load(QStringLiteral("tessarin_") + fileSuffix(language), kOwnTranslations) &&
            QCoreApplication::installTranslator(m_own.get());
    }
    // English is the toolkit's own language.
    if (language != Language::English) {
        m_toolkit = std::make_unique<QTranslator>();
        if (m_toolkit->load(QStringLiteral("qtbase_") + fileSuffix(language),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(m_toolkit.get());
        }
    }
}

Translations::~Translations() {
    if (m_toolkit) QCoreApplication::removeTranslator(m_toolkit.get());
    if (m_own) QCoreApplication::removeTranslator(m_own.get());
}
