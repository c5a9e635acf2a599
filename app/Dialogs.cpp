/*
 * Puts the dialog interface on screen in three ways: QtDialogs shows real modal Qt boxes,
 * ScriptedDialogs records each request and answers from queues, and the base choose turns a
 * two-choice question into a Yes/No/Cancel message. Each real dialog lives on the stack inside its
 * own block, runs with exec() and is read before the block ends. Its callback runs only after the
 * dialog has been destroyed, so the callback may open the next one. installQtTranslations keeps a
 * single Qt translator in file-level state and swaps it when the language code changes.
 */
#include "Dialogs.h"

#include <QFont>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

QString dialogTitle(DlgKind kind)
{
    switch (kind) {
    case DlgKind::Warning:
        return QCoreApplication::translate("Dialogs", "Avertissement");
    case DlgKind::Error:
        return QCoreApplication::translate("Dialogs", "Erreur");
    case DlgKind::Information:
        return QCoreApplication::translate("Dialogs", "Informations");
    case DlgKind::Confirmation:
        return QCoreApplication::translate("Dialogs", "Confirmer");
    }
    // A value outside the enum gets an empty title.
    return QString();
}

namespace {

QMessageBox::Icon iconOf(DlgKind kind)
{
    switch (kind) {
    case DlgKind::Warning:
        return QMessageBox::Warning;
    case DlgKind::Error:
        return QMessageBox::Critical;
    case DlgKind::Information:
        return QMessageBox::Information;
    case DlgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A standard button lets the box give the button its usual role; message() then replaces its text.
QMessageBox::StandardButton standardOf(DlgButton b)
{
    switch (b) {
    case DlgButton::Ok:
        return QMessageBox::Ok;
    case DlgButton::Cancel:
        return QMessageBox::Cancel;
    case DlgButton::Yes:
        return QMessageBox::Yes;
    case DlgButton::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// The operator reads the buttons in the scoreboard's language (French by default), whether
// or not Qt's own translations are installed on the machine.
QString frenchText(DlgButton b)
{
    switch (b) {
    case DlgButton::Ok:
        return QStringLiteral("OK");
    case DlgButton::Cancel:
        return QCoreApplication::translate("Dialogs", "Annuler");
    case DlgButton::Yes:
        return QCoreApplication::translate("Dialogs", "&Oui");
    case DlgButton::No:
        return QCoreApplication::translate("Dialogs", "&Non");
    }
    return QString();
}

bool contains(const std::vector<DlgButton> &buttons, DlgButton b)
{
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

// What closing a box without pressing a button (Escape, the close box) answers.
DlgButton escapeAnswer(const std::vector<DlgButton> &buttons)
{
    // For example, {Yes, No, Cancel} answers Cancel, {Yes, No} answers No, and {Ok} or {Yes}
    // answers Ok.
    if (contains(buttons, DlgButton::Cancel))
        return DlgButton::Cancel;
    if (contains(buttons, DlgButton::No))
        return DlgButton::No;
    return DlgButton::Ok;
}

} // namespace

namespace {
// The operator answers from a step or two away: questions are set larger than the
// desktop's default.
QFont readableFont(QFont font)
{
    // Only the size is replaced; the desktop font's family and style are kept.
    font.setPixelSize(18);
    return font;
}
}

void QtDialogs::message(DlgKind kind, const QString &text, const std::vector<DlgButton> &buttons,
                        std::function<void(DlgButton)> onClose,
                        std::optional<DlgButton> defaultButton)
{
    std::vector<DlgButton> offered = buttons;
    // An empty list still gets one OK button, so the box always has a way to close.
    if (offered.empty())
        offered.push_back(DlgButton::Ok);
    const DlgButton onEscape = escapeAnswer(offered);

    // The answer stays the escape answer when the box closes with no button clicked.
    DlgButton answer = onEscape;
    {
        QMessageBox box(iconOf(kind), dialogTitle(kind), text, QMessageBox::NoButton, m_parent);
        // The text is shown as written and is never read as rich text.
        box.setTextFormat(Qt::PlainText);
        box.setFont(readableFont(box.font()));
        // clickedButton() returns a widget, so each created button is paired with the answer it
        // stands for.
        std::vector<std::pair<QAbstractButton *, DlgButton>> map;
        for (DlgButton b : offered) {
            QPushButton *button = box.addButton(standardOf(b));
            button->setText(frenchText(b));
            map.emplace_back(button, b);
            if (b == onEscape)
                box.setEscapeButton(button);
            // With no defaultButton nothing is set here, and QMessageBox picks the Enter button
            // itself.
            if (defaultButton && b == *defaultButton)
                box.setDefaultButton(button);
        }
        box.exec();
        // The callback runs after the box is gone: it may open the next dialog.
        QAbstractButton *clicked = box.clickedButton();
        for (const auto &entry : map) {
            if (entry.first == clicked)
                answer = entry.second;
        }
    }
    if (onClose)
        onClose(answer);
}

void IDialogs::choose(const QString &text, const QString &first, const QString &second,
                      std::function<void(int)> onClose)
{
    // Yes maps to 0, No to 1, and Cancel or Escape (Cancel is the escape answer) to -1. Cancel is
    // the default, so Enter picks neither choice.
    message(DlgKind::Confirmation, text + QStringLiteral("\nOui : ") + first + QStringLiteral("\nNon : ") + second,
            {DlgButton::Yes, DlgButton::No, DlgButton::Cancel}, [onClose](DlgButton b) {
                if (onClose)
                    onClose(b == DlgButton::Yes ? 0 : b == DlgButton::No ? 1 : -1);
            },
            DlgButton::Cancel);
}

void QtDialogs::choose(const QString &text, const QString &first, const QString &second,
                       std::function<void(int)> onClose)
{
    // Both choices take AcceptRole, so the answer comes from comparing pointers and not from the
    // role. Anything other than a click on one of them leaves -1.
    int answer = -1;
    {
        QMessageBox box(QMessageBox::Question, dialogTitle(DlgKind::Confirmation), text, QMessageBox::NoButton,
                        m_parent);
        box.setTextFormat(Qt::PlainText);
        box.setFont(readableFont(box.font()));
        QPushButton *a = box.addButton(first, QMessageBox::AcceptRole);
        QPushButton *b = box.addButton(second, QMessageBox::AcceptRole);
        QPushButton *later = box.addButton(QCoreApplication::translate("TMainFrm", "Plus tard"), QMessageBox::RejectRole);
        box.setEscapeButton(later);
        box.setDefaultButton(later); // Enter out of habit designates nobody
        box.exec();
        if (box.clickedButton() == a)
            answer = 0;
        else if (box.clickedButton() == b)
            answer = 1;
    }
    if (onClose)
        onClose(answer);
}

void QtDialogs::inputQuery(const QString &caption, const QStringList &prompts,
                           const QStringList &values,
                           std::function<void(bool, const QStringList &)> onClose)
{
    bool ok = false;
    // A cancelled dialog hands back the given values unchanged, even when their count differs from
    // the number of prompts.
    QStringList texts = values;
    {
        QDialog dialog(m_parent);
        dialog.setWindowTitle(caption);
        dialog.setFont(readableFont(dialog.font()));
        // The layout and every widget are children of the stack dialog and are destroyed with it
        // when the block ends.
        auto *layout = new QVBoxLayout(&dialog);
        std::vector<QLineEdit *> edits;
        for (int i = 0; i < prompts.size(); ++i) {
            auto *label = new QLabel(prompts.at(i), &dialog);
            label->setTextFormat(Qt::PlainText);
            // Prompts beyond the values start empty. With two prompts and one value, the second
            // field is blank.
            auto *edit = new QLineEdit(i < values.size() ? values.at(i) : QString(), &dialog);
            // The names follow the field index: inputQueryEdit0, inputQueryEdit1, and so on.
            edit->setObjectName(QStringLiteral("inputQueryEdit%1").arg(i));
            label->setBuddy(edit);
            layout->addWidget(label);
            layout->addWidget(edit);
            edits.push_back(edit);
        }
        auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        box->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "Annuler"));
        QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(box);
        dialog.setMinimumWidth(320);
        // The first field's text is selected, so typing replaces the prefilled value.
        if (!edits.empty())
            edits.front()->selectAll();

        ok = dialog.exec() == QDialog::Accepted;
        if (ok) {
            // An accepted dialog returns exactly one text per prompt, in prompt order.
            texts.clear();
            for (QLineEdit *edit : edits)
                texts << edit->text();
        }
    }
    if (onClose)
        onClose(ok, texts);
}

namespace {
// This translator is the one currently installed, and it stays alive for as long as it is
// installed.
std::unique_ptr<QTranslator> g_qtTranslator;
QString g_qtTranslatorCode;
} // namespace

bool installQtTranslations(const QString &code)
{
    // Asking again for the code already installed succeeds without reloading.
    if (g_qtTranslator && g_qtTranslatorCode == code)
        return true;
    if (!QCoreApplication::instance())
        return false;
    auto candidate = std::make_unique<QTranslator>();
    // The file qtbase_<code> is loaded from Qt's translations folder into a new translator first.
    // If the load fails, the translator installed before stays in place.
    if (!candidate->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (g_qtTranslator)
        QCoreApplication::removeTranslator(g_qtTranslator.get());
    if (!QCoreApplication::installTranslator(candidate.get()))
        return false;
    // Ownership moves here only after installation succeeds, so the translator outlives its use by
    // QCoreApplication.
    g_qtTranslator = std::move(candidate);
    g_qtTranslatorCode = code;
    return true;
}

bool installFrenchTranslations()
{
    return installQtTranslations(QStringLiteral("fr"));
}

void ScriptedDialogs::message(DlgKind kind, const QString &text,
                              const std::vector<DlgButton> &buttons,
                              std::function<void(DlgButton)> onClose,
                              std::optional<DlgButton> defaultButton)
{
    Shown s;
    s.kind = kind;
    s.text = text;
    s.buttons = buttons;
    s.defaultButton = defaultButton;
    shown.push_back(s);

    // With no queued answer, the last offered button answers; {Yes, No} answers No, and an empty
    // list answers Ok. A queued answer is used even when it is not among the offered buttons.
    DlgButton answer = buttons.empty() ? DlgButton::Ok : buttons.back();
    if (!answers.empty()) {
        answer = answers.front();
        answers.erase(answers.begin());
    }
    if (onClose)
        onClose(answer);
}

void ScriptedDialogs::inputQuery(const QString &caption, const QStringList &prompts,
                                 const QStringList &values,
                                 std::function<void(bool, const QStringList &)> onClose)
{
    Shown s;
    s.isInput = true;
    s.text = caption;
    s.prompts = prompts;
    s.values = values;
    shown.push_back(s);

    // With no queued answer the dialog counts as cancelled, and the prefilled values are handed
    // back.
    bool ok = false;
    QStringList texts = values;
    if (!inputAnswers.empty()) {
        ok = inputAnswers.front().first;
        texts = inputAnswers.front().second;
        inputAnswers.erase(inputAnswers.begin());
    }
    if (onClose)
        onClose(ok, texts);
}
