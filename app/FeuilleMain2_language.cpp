// The language of the scoreboard's texts: the "Langue :" choice of the utilities page, the
// settings' section "LANGUE", the window's texts translated again at once when it changes.
// Without the section every text is the French one written in the code, as always, and
// the settings file is written back without it. Files (backup, history, settings, print
// file, network) never follow the language: the session writes them in French.
#include "FeuilleMain2.h"

#include "InningsGridModel.h"
#include "Translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The scoreboard's catalogue (app/translations/zelvano_<code>.ts), loaded once for the
// process and never freed: a translator must outlive every window that uses it.
Catalogue &catalogue()
{
    static Catalogue *c = [] {
        auto *cat = new Catalogue(QStringLiteral("zelvano"));
        setTextCatalogue(cat);
        return cat;
    }();
    return *c;
}

constexpr char SourcePrefix[] = "zvtr_";
} // namespace

void TMainFrm::setUiText(QObject *control, const char *property, const char *source)
{
    control->setProperty((QByteArray(SourcePrefix) + property).constData(), QByteArray(source));
    control->setProperty(property, QCoreApplication::translate("TMainFrm", source));
}

void TMainFrm::retranslateUi()
{
    QList<QObject *> controls = findChildren<QObject *>();
    controls.prepend(this);
    for (QObject *o : controls) {
        for (const QByteArray &name : o->dynamicPropertyNames()) {
            if (!name.startsWith(SourcePrefix))
                continue;
            const QByteArray source = o->property(name.constData()).toByteArray();
            o->setProperty(name.constData() + sizeof(SourcePrefix) - 1,
                           QCoreApplication::translate("TMainFrm", source.constData()));
        }
    }
    retranslateDisciplines();
    // The texts made from the session: drawn again in the new language.
    if (m_session && m_session->sheet().isOpen() && !m_destroyed) {
        Label1->setText(tr("Backup : ") + QDir::toNativeSeparators(m_session->backupPath()));
        showKeyCodes();
        showLiveState();
        showAssignment();
        UpdateStats();
        if (gridModel)
            emit gridModel->headerDataChanged(Qt::Horizontal, 0, gridModel->columnCount() - 1);
    }
}

void TMainFrm::applyLanguage()
{
    const Language wanted = m_session->settings().language;
    if (m_languageInstalled && wanted == m_language)
        return;
    Catalogue &c = catalogue();
    c.uninstall();
    c.install(wanted);
    // Qt's own texts (a field's context menu) in the language too, once the program has
    // them installed (main() installs the French ones); without a language, as always.
    if (m_session->settings().languagePresent)
        installQtTranslations(languageCode(wanted));
    setProcessLanguage(wanted);
    m_language = wanted;
    m_languageInstalled = true;
    retranslateUi();
    if (ComboLangue) {
        const QSignalBlocker block(ComboLangue);
        ComboLangue->setCurrentIndex(ComboLangue->findData(languageCode(wanted)));
    }
}

void TMainFrm::changeEvent(QEvent *e)
{
    // Another program part (or a test) installed a translator: the texts follow it.
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(e);
}

void TMainFrm::buildLanguageUi(QWidget *content, QVBoxLayout *stack)
{
    auto *box = new QWidget(content);
    box->setObjectName(QStringLiteral("LayoutLangue"));
    box->setMinimumWidth(440);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 8, 8, 12);
    grid->setHorizontalSpacing(10);
    auto *heading = new TLabel(box);
    heading->setObjectName(QStringLiteral("LabelLangue"));
    setUiText(heading, "text", QT_TR_NOOP("Langue :"));
    heading->setFont(Label2->font());
    grid->addWidget(heading, 0, 0, 1, 2);
    ComboLangue = new QComboBox(box);
    ComboLangue->setObjectName(QStringLiteral("ComboLangue"));
    // Each language under its own name, whatever the language shown.
    for (Language l : allLanguages)
        ComboLangue->addItem(languageName(l), languageCode(l));
    ComboLangue->setContentsMargins(25, 0, 0, 0);
    grid->addWidget(ComboLangue, 1, 0);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnStretch(1, 1);
    stack->addWidget(box);
    connect(ComboLangue, &QComboBox::activated, this, [this] {
        guard([&] {
            const std::optional<Language> l = languageFromCode(ComboLangue->currentData().toString());
            // Saved at once; the change of the session shows the window in the language.
            if (l)
                m_session->setLanguage(*l);
        });
    });
}
