// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

#include "app/accessible_roles.h"
#include "app/menu_bar_style.h"
#include "calculation_table/calculation_table_window.h"
#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "class_window/class_window.h"
#include "cli/file_calculation.h"
#include "clipboard/clipboard_text.h"
#include "core/calculate_command.h"
#include "core/decimal_separator.h"
#include "core/density_table.h"
#include "core/verdict_text.h"
#include "export/commands/export_dialogs.h"
#include "export/commands/export_menus.h"
#include "export/commands/result_export.h"
#include "io/clear_command.h"
#include "io/given_file.h"
#include "io/load_command.h"
#include "io/paste_command.h"
#include "io/sample_file.h"
#include "io/save_command.h"
#include "look/fonts.h"
#include "look/icons.h"
#include "ui/coordinates/radio_group.h"
#include "ui/entry/edit_commands.h"
#include "ui/entry/file_drop.h"
#include "ui/entry/identification_edit.h"
#include "ui/entry/sample_grid.h"
#include "ui/entry/sample_size_selection.h"
#include "ui/entry/sample_size_selector.h"
#include "ui/panels/panel_canvas.h"
#include "ui/panels/parameter_panel.h"
#include "ui/panels/test_panel.h"
#include "ui/windows/error_box.h"
#include "ui/windows/help_window.h"
#include "ui/windows/message_window.h"

namespace kurvo {
namespace {

// Builds the main window and joins its widgets to the commands. A menu click, shortcut or signal
// reaches a handler, which usually runs a free command function through RunCommand; that function
// reads and writes the controls through the small overrides here. The commands share state_, while
// calculation_ keeps the last result for the exports and the calculation table window. Commands
// that may change the whole sample run inside RecordSampleChange so that history_ can undo them;
// other edits reach history_ through change signals. The controls must be created first, since the
// menus, undo actions, connections and tab order use them.
constexpr int kClientWidth = 1236;
constexpr int kClientHeight = 582;

// Reads the bytes as UTF-8, the counterpart of toStdString in the getters below, so Ukrainian text
// survives the trip in both directions.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// RadioGroup1's items: 0 "Pu-xi", 1 "mu-xi". The group is exclusive and starts on Pu-xi, so one
// of its two buttons is always checked.
CoordinateModes ModeOfItem(int itemIndex) {
    // Any index other than the frequency one, even a negative one, gives probability coordinates,
    // so callers get one of the two modes.
    return itemIndex == kFrequencyCoordinates ? kFrequencyCoordinates : kProbabilityCoordinates;
}

}  // namespace

// A given `dialogs` is only borrowed and must outlive the window; ownDialogs_ then stays empty.
// The header declares ownDialogs_ before dialogs_, so it is already built when dialogs_ takes its
// pointer. Swapping the declarations would make dialogs_ read an unbuilt member.
MainForm::MainForm(FileDialogs* dialogs)
    : ownDialogs_(dialogs == nullptr ? std::make_unique<SampleFileDialogs>(this) : nullptr),
      dialogs_(dialogs != nullptr ? dialogs : ownDialogs_.get()) {
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kurvograf"));
    setWindowIcon(ProgramIcon());
    // There is no maximize button, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    CreateControls(client);
    CreateMenu();
    CreateExport();
    CreateEntryUndo();
    WatchInputs();
    SetTabOrder();
    FormCreate();
    // The entry at start is where the history begins.
    history_.Follow(*this);
    // The menu bar sits above the client area, so its height is added to the 582 pixels. The hint
    // depends on the bar's items and style, so CreateMenu has to run before this.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // The help and message windows come to life after the main window, as its children.
    form2_ = new HelpWindow(this);
    // ShowErrorWindow dereferences this pointer, so no command that may report an error can run
    // earlier in the constructor.
    form3_ = new MessageWindow(this);
}

// The controls get the client area as parent, so Qt deletes them with the window and the members
// are plain pointers that own nothing.
void MainForm::CreateControls(QWidget* client) {
    labeledEdit1_ = CreateIdentificationEdit(client);
    QLabel* sizeCaption = CreateSampleSizeLabel(client);
    comboBox1_ = new SampleSizeSelector(client);
    // Screen readers name the selector by its caption; its own name is the chosen size.
    sizeCaption->setBuddy(comboBox1_);
    stringGrid1_ = new SampleGrid(client);

    chart1_ = new ChartView(client, &TahomaPixels);
    chart1_->setGeometry(176, 8, 889, 569);
    radioGroup1_ = new RadioGroup(client);
    // Lies over the chart's lower right corner: both end at y = 577 (8 + 569 and 536 + 41), and x
    // runs from 897 to 1058 inside the chart's 176 to 1065. Being created after the chart, it is
    // stacked above it.
    radioGroup1_->setGeometry(897, 536, 161, 41);

    // The density table lives in a grid that is never shown; the analysis reads its texts, the
    // four-decimal figures of the printed table (see DensityAt). It is filled when first read:
    // the first frame has no use for it.
    stringGrid2_ = new QTableWidget(kDensityGridRows, kDensityGridColumns, client);
    stringGrid2_->setObjectName(QStringLiteral("StringGrid2"));
    stringGrid2_->setAccessibleName(tr("Таблиця щільності нормального розподілу"));
    stringGrid2_->setGeometry(968, 120, 97, 49);
    stringGrid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stringGrid2_->hide();

    panels_ = CreateResultPanels(client);

    // The activated signal comes only from the user's choice. SelectSampleSizeItem sets the index
    // from a command, and with currentIndexChanged that would start ComboBox1Select in the middle
    // of it.
    connect(comboBox1_, &QComboBox::activated, this, &MainForm::ComboBox1Select);
    connect(radioGroup1_, &RadioGroup::ItemSelected, this, &MainForm::RadioGroup1Click);
}

void MainForm::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window on platforms with a global menu; the window height and
    // MenuBarStyle both count on it being there.
    bar->setNativeMenuBar(false);
    auto* style = new MenuBarStyle();
    // QWidget::setStyle does not take ownership, so the bar is made the parent to have the style
    // deleted with it.
    style->setParent(bar);
    bar->setStyle(style);
    struct Command {
        const char* name;
        QString caption;
        MenuPicture picture;
        void (MainForm::*handler)();
    };
    // One row per menu item: object name, translated caption, picture and handler. The ampersand
    // precedes the access key, so "З&берегти" answers to "б".
    const Command commands[] = {
        {"Calculate", tr("&Розрахувати"), MenuPicture::Calculate, &MainForm::CalculateClick},
        {"Download", tr("&Завантажити"), MenuPicture::Download, &MainForm::DownloadClick},
        {"Save", tr("З&берегти"), MenuPicture::Save, &MainForm::SaveClick},
        {"Clear", tr("&Очистити"), MenuPicture::Clear, &MainForm::ClearClick},
        {"Help", tr("&Довідка"), MenuPicture::Help, &MainForm::HelpClick},
        {"CloseProgramm", tr("&Вихід"), MenuPicture::CloseProgramm, &MainForm::CloseProgrammClick},
    };
    for (const Command& command : commands) {
        // The actions are added to the bar itself, not to a drop-down menu, so one click runs the
        // command.
        QAction* action = bar->addAction(MenuIcon(command.picture), command.caption);
        action->setObjectName(QString::fromLatin1(command.name));
        connect(action, &QAction::triggered, this, command.handler);
    }
}

// Defined here because the header only forward-declares ExportFileDialogs and ResultExport, and
// unique_ptr needs the complete types to delete them.
MainForm::~MainForm() = default;

// exportDialogs_ is made first because resultExport_ is built from it. It is also declared first
// in the header, so it is destroyed after resultExport_.
void MainForm::CreateExport() {
    exportDialogs_ = std::make_unique<ExportFileDialogs>(this);
    resultExport_ = std::make_unique<ResultExport>(this, *chart1_, *exportDialogs_, calculation_,
                                                   [this] { ShowCalculationTable(); });
    AttachChartMenu(*chart1_, chart1_->viewport(), *resultExport_);
    // The casts give the list a single element type; the panel members have different widget
    // classes, from which it could not be deduced.
    for (QWidget* widget :
         {static_cast<QWidget*>(panels_.parameterCaption),
          static_cast<QWidget*>(panels_.parameterPanel), static_cast<QWidget*>(panels_.testCaption),
          static_cast<QWidget*>(panels_.testPanel)}) {
        AttachResultsMenu(*widget, *resultExport_);
    }
    for (QWidget* carrier : panels_.tipCarriers) {
        AttachResultsMenu(*carrier, *resultExport_);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &MainForm::HelpClick);
    for (QLineEdit* field : panels_.fields) {
        AttachFieldMenu(*field, *resultExport_);
    }
    AttachExportShortcuts(*this, *resultExport_);
    connect(new QShortcut(CalculationTableShortcut(), this), &QShortcut::activated, this,
            &MainForm::ShowCalculationTable);
}

void MainForm::WatchInputs() {
    // Any real change of what a calculation reads: a cell's text (typed, pasted, loaded or
    // emptied), the row count, or the identification.
    QAbstractItemModel* grid = stringGrid1_->model();
    // Runs for each changed cell, so loading a file calls it many times; it has to stay cheap. A
    // new input to the calculation needs its own connection here, or old results would still count
    // as matching the sample. The coordinate mode is not watched.
    const auto stale = [this] {
        calculation_.MarkStale();
        FollowStaleness();
    };
    connect(grid, &QAbstractItemModel::dataChanged, this, stale);
    connect(grid, &QAbstractItemModel::rowsInserted, this, stale);
    connect(grid, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(labeledEdit1_, &QLineEdit::textChanged, this, stale);
}

// Runs the same load command as the menu, with the file already chosen. The kurvo:: prefix is
// required: inside the class the bare name finds the member DownloadClick, which takes no
// arguments.
void MainForm::LoadSampleFile(const std::string& fileName) {
    GivenFile chosen(fileName);
    RecordSampleChange([this, &chosen] {
        RunCommand(this, [this, &chosen] { kurvo::DownloadClick(state_, *this, chosen); });
    });
}

void MainForm::OpenSampleFiles(const std::vector<std::string>& files) {
    if (files.size() == 1) {
        LoadSampleFile(files.front());
        return;
    }
    // An empty list changes nothing: the sample stays and no class window is made.
    if (files.empty()) {
        return;
    }
    // Made on first use, like the calculation table.
    if (classWindow_ == nullptr) {
        // The class window hands a chosen student's file back through this callback, which loads
        // it into the main window.
        classWindow_ =
            new ClassWindow(this, [this](const std::string& file) { OpenStudent(file); });
    }
    classWindow_->Open(files);
}

void MainForm::OpenStudent(const std::string& fileName) {
    // The entry and the message count are noted before the load, to tell its outcome afterwards.
    // No new message means a full load. A message with a changed entry means a partial one, which
    // still gets the student's name. A message with an unchanged entry means nothing arrived, and
    // the old identification stays.
    const SampleEntry before = TakeSampleEntry(*this);
    const std::size_t messages = messagesShown_;
    bool loaded = false;
    GivenFile chosen(fileName);
    RecordSampleChange([&] {
        RunCommand(this, [&] {
            kurvo::DownloadClick(state_, *this, chosen);
            // Reached only if the command returns normally; one that leaves by an exception keeps
            // this false.
            loaded = true;
        });
        // A file that reached the grid, whole or in part, is that student's: it carries the
        // name.
        if (loaded && (messagesShown_ == messages || TakeSampleEntry(*this) != before)) {
            // Set inside the recorded change, so one undo takes back the name together with the
            // sample.
            SetIdentificationText(FileNameOf(fileName));
        }
    });
    raise();
    activateWindow();
    // Stricter than the naming test: a partly loaded file gets its name but is not calculated.
    if (loaded && messagesShown_ == messages) {
        CalculateClick();
    }
}

// Makes the undo and redo actions and connects the two ways into history_: recorded commands and
// typing. CreateControls must have run, as the grid and the identification field are used at once.
void MainForm::CreateEntryUndo() {
    undo_ = new QAction(tr("Скасувати"), this);
    undo_->setObjectName(QStringLiteral("UndoSampleChange"));
    undo_->setShortcuts(QKeySequence::Undo);
    redo_ = new QAction(tr("Повторити"), this);
    redo_->setObjectName(QStringLiteral("RedoSampleChange"));
    redo_->setShortcuts(QKeySequence::Redo);
    for (QAction* action : {undo_, redo_}) {
        action->setEnabled(false);
        // The actions are in no menu of the main window; adding them to the window itself is what
        // makes their shortcuts work.
        addAction(action);
    }
    connect(undo_, &QAction::triggered, this, &MainForm::UndoClick);
    connect(redo_, &QAction::triggered, this, &MainForm::RedoClick);
    // The field and the grid receive the same two actions, so both share the window's single
    // history.
    EditCommands::Install(*labeledEdit1_, *undo_, *redo_);
    stringGrid1_->AttachUndo(*undo_, *redo_);
    // A change of the entry that no command made is typing: the history takes it as a step,
    // one for each cell typed into and one for the identification.
    const auto typed = [this] {
        // A recorded command's own edits fire these signals as well, so Follow is also called
        // while Record is running.
        history_.Follow(*this);
        UpdateUndoActions();
    };
    QAbstractItemModel* grid = stringGrid1_->model();
    connect(grid, &QAbstractItemModel::dataChanged, this, typed);
    connect(grid, &QAbstractItemModel::rowsInserted, this, typed);
    connect(grid, &QAbstractItemModel::rowsRemoved, this, typed);
    connect(labeledEdit1_, &QLineEdit::textChanged, this, typed);
    // Leaving the cell or the field ends its typing: typing there again is a new step.
    const auto typingEnded = [this] { history_.EndTyping(); };
    connect(stringGrid1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            typingEnded);
    connect(labeledEdit1_, &QLineEdit::editingFinished, this, typingEnded);
    connect(stringGrid1_, &SampleGrid::PasteRequested, this, &MainForm::PasteIntoGrid);
    connect(FileDrop::Install(*this), &FileDrop::FilesDropped, this, &MainForm::FilesDropped);
}

// Every command that may replace the sample goes through here. The actions are refreshed
// afterwards even if the command changed nothing.
void MainForm::RecordSampleChange(const std::function<void()>& command) {
    history_.Record(*this, command);
    UpdateUndoActions();
}

// The actions do not watch the history, so this must follow each step that can alter it.
void MainForm::UpdateUndoActions() {
    undo_->setEnabled(history_.CanUndo());
    redo_->setEnabled(history_.CanRedo());
}

// Each call links one pair, so the second widget of a call is the first of the next. A control
// inserted into the chain needs both neighbouring calls changed.
void MainForm::SetTabOrder() {
    QWidget::setTabOrder(comboBox1_, labeledEdit1_);
    QWidget::setTabOrder(labeledEdit1_, stringGrid1_);
    QWidget::setTabOrder(stringGrid1_, chart1_);
    QWidget::setTabOrder(chart1_, radioGroup1_);
    QWidget::setTabOrder(radioGroup1_, panels_.Field(ResultField::Edit1));
}

void MainForm::FormCreate() {
    // The grid sets itself up with row 20 current and its start-up geometry and numbers.
    SetTestPanelCaption(*panels_.testCaption);
    DrawParameterPanel(*panels_.parameterPanel);
    kurvo::DrawTestPanel(*panels_.testPanel);
}

// Const because DensityCellText is; the flag is mutable for that reason. The decimal separator is
// read once, at the first filling, so the texts keep it for the life of the window.
void MainForm::FillDensityGridOnce() const {
    if (densityFilled_) {
        return;
    }
    densityFilled_ = true;
    FillDensityGrid(
        [this](int column, int row, const std::string& text) {
            // The callback receives column before row, while setItem takes row first.
            stringGrid2_->setItem(row, column, new QTableWidgetItem(Text(text)));
        },
        DecimalSeparator());
}

// ActivationChange arrives both when the window gains and when it loses activation; the
// isActiveWindow test keeps only the gain.
void MainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
    QMainWindow::changeEvent(event);
}

// The stored target is used once and cleared, so later activations go back to the identification
// field, whatever had the focus before. QPointer turns null if the target was deleted, which leads
// to the same field.
void MainForm::FormActivate() {
    QWidget* target = focusAfterMessage_ ? focusAfterMessage_.data() : labeledEdit1_;
    focusAfterMessage_ = nullptr;
    target->setFocus(Qt::ActiveWindowFocusReason);
}

void MainForm::closeEvent(QCloseEvent* event) {
    form2_->close();
    QMainWindow::closeEvent(event);
}

// Works in a pair with ShowErrorWindow, which sets messageClosed_. If a message has just closed
// and the window is still inactive, FocusSampleCell stores the grid here and the next FormActivate
// focuses it. If the window is already active nothing is stored, as the target would otherwise
// take over some later, unrelated activation.
void MainForm::MoveFocus(QWidget* target) {
    target->setFocus(Qt::OtherFocusReason);
    // The window is activated again after the message window has gone, mostly once the command
    // has carried on; the command's focus must survive that activation, and only that one.
    focusAfterMessage_ = messageClosed_ && !isActiveWindow() ? target : nullptr;
    messageClosed_ = false;
}

std::string MainForm::IdentificationText() const {
    return labeledEdit1_->text().toStdString();
}

int MainForm::SampleRowCount() const {
    return stringGrid1_->RowCount();
}

std::string MainForm::SampleCellText(int row) const {
    return stringGrid1_->ValueText(row).toStdString();
}

std::string MainForm::MeasuredSampleText(int row) const {
    return stringGrid1_->MeasuredValueText(row).toStdString();
}

std::string MainForm::DensityCellText(int column, int row) const {
    FillDensityGridOnce();
    // A cell that was never filled has no item and reads as empty text.
    const QTableWidgetItem* item = stringGrid2_->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

void MainForm::ShowErrorWindow(const std::string& text) {
    // OpenStudent compares this count before and after a load to learn whether the command
    // reported anything.
    ++messagesShown_;
    kurvo::ShowErrorWindow(*form3_, Text(text));
    messageClosed_ = true;
}

void MainForm::FocusIdentification() {
    MoveFocus(labeledEdit1_);
}

void MainForm::FocusSampleCell(int row) {
    // The cell is made current before the grid gets the focus, so the focus arrives at the right
    // row.
    stringGrid1_->FocusValueCell(row);
    MoveFocus(stringGrid1_);
}

void MainForm::SetFieldText(ResultField field, const std::string& text) {
    panels_.Field(field)->setText(Text(text));
}

void MainForm::DrawTestPanelText(int x, int y, const std::string& text) {
    kurvo::DrawTestPanelText(*panels_.testPanel, x, y, text);
}

void MainForm::ClearChartSeries(ChartSeries series) {
    chart1_->Clear(series);
}

CoordinateModes MainForm::SelectedCoordinateMode() const {
    return ModeOfItem(radioGroup1_->ItemIndex());
}

void MainForm::PlotResults(const AnalysisState& state) {
    kurvo::PlotResults(state, *chart1_);
}

void MainForm::SetSampleRowCount(int rowCount) {
    stringGrid1_->SetRowCount(rowCount);
}

void MainForm::SetSampleCellText(int row, const std::string& text) {
    stringGrid1_->SetValueText(row, Text(text));
}

void MainForm::SetMeasuredSampleCell(int row, const std::string& text,
                                     const std::string& measured) {
    stringGrid1_->SetMeasuredValue(row, Text(text), Text(measured));
}

void MainForm::SetRowNumberText(int row, const std::string& text) {
    stringGrid1_->SetNumberText(row, Text(text));
}

void MainForm::EmptySampleColumn() {
    stringGrid1_->EmptyValues();
}

void MainForm::SelectSampleSizeItem(int index) {
    comboBox1_->setCurrentIndex(index);
}

void MainForm::SetBottomAxisRange(double minimum, double maximum) {
    chart1_->SetBottomAxisRange(minimum, maximum);
}

void MainForm::EmptyIdentification() {
    // Not the field's own undoable clear: the window's undo brings it back with the sample.
    labeledEdit1_->setText(QString());
}

void MainForm::SetIdentificationText(const std::string& text) {
    labeledEdit1_->setText(Text(text));
}

void MainForm::DrawTestPanel() {
    kurvo::DrawTestPanel(*panels_.testPanel);
}

// Calculates into a fresh record and keeps it even if the command stopped early, so a failed
// attempt replaces the previous result. The verdict goes to the test panel only when both relation
// and verdict were reached. It must be read before the record is moved into calculation_.
void MainForm::CalculateClick() {
    CalculationRecord record;
    RunCommand(this, [this, &record] { kurvo::CalculateClick(state_, *this, record); });
    if (record.relation && record.verdict) {
        panels_.testPanel->NoteVerdict(RelationSign(*record.relation),
                                       VerdictWord(*record.verdict));
    }
    calculation_.Keep(std::move(record));
    FollowCalculation();
}

void MainForm::DownloadClick() {
    // Choosing several files in the dialog leads to the class window, just as dropping several
    // does.
    OpenSampleFiles(dialogs_->ExecuteOpenFiles());
}

void MainForm::SaveClick() {
    // Not recorded for undo, because saving leaves the sample as it is.
    RunCommand(this, [this] { kurvo::SaveClick(*this, *dialogs_); });
}

void MainForm::ClearClick() {
    RecordSampleChange([this] { RunCommand(this, [this] { kurvo::ClearClick(state_, *this); }); });
    // Comes after the clearing, whose change signals first mark the calculation stale. Undo brings
    // back the sample but not the forgotten calculation.
    calculation_.Forget();
    FollowCalculation();
}

void MainForm::ShowCalculationTable() {
    // Made on first use: start-up does not pay for the window and its chart.
    if (calculationTable_ == nullptr) {
        calculationTable_ = new CalculationTableWindow(this);
        // Earlier calls of FollowCalculation did nothing without a window, so the new one has to
        // be given the current record now.
        FollowCalculation();
    }
    calculationTable_->Present();
}

// Call after calculation_ gets a new record or is forgotten. Staleness is sent along, as the
// window holds the table and its availability separately.
void MainForm::FollowCalculation() {
    if (calculationTable_ != nullptr) {
        calculationTable_->Show(calculation_.Record());
        FollowStaleness();
    }
}

// Called on each edit of the sample, so it does nothing until the table window exists.
void MainForm::FollowStaleness() {
    if (calculationTable_ != nullptr) {
        calculationTable_->SetUnavailability(Text(calculation_.Unavailability()));
    }
}

void MainForm::HelpClick() {
    form2_->Present();
}

void MainForm::CloseProgrammClick() {
    close();
}

void MainForm::ComboBox1Select(int index) {
    RecordSampleChange([this, index] {
        RunCommand(this, [this, index] {
            kurvo::ComboBox1Select(*stringGrid1_, index, state_.SampleValues);
        });
    });
}

void MainForm::PasteIntoGrid() {
    std::optional<std::string> text;
    // The clipboard is read before any change is recorded. If reading fails, text stays empty and
    // the method ends without touching the history.
    RunCommand(this, [&text] { text = ClipboardText(kMaxSampleFileBytes); });
    if (!text) {
        return;
    }
    // CurrentCell gives column as x and row as y.
    const int row = stringGrid1_->CurrentCell().y();
    std::optional<std::string> line;
    RecordSampleChange(
        [&] { RunCommand(this, [&] { line = PasteSampleText(state_, *this, row, *text); }); });
    if (line) {
        // A line handed back by PasteSampleText goes into the current cell itself. This happens
        // outside RecordSampleChange, so the history can see it only as typing.
        stringGrid1_->InsertIntoCell(Text(*line));
    }
}

// Restoring the entry changes the controls, so the same signals as for typing fire and the last
// calculation is marked stale.
void MainForm::UndoClick() {
    history_.Undo(state_, *this);
    UpdateUndoActions();
}

void MainForm::RedoClick() {
    history_.Redo(state_, *this);
    UpdateUndoActions();
}

void MainForm::FilesDropped(const QStringList& paths) {
    OpenSampleFiles(SystemFileNames(paths));
}

// Only the chart and state_ are involved: switching coordinates makes no undo step and leaves the
// last calculation valid.
void MainForm::RadioGroup1Click(int itemIndex) {
    const CoordinateModes mode = ModeOfItem(itemIndex);
    RunCommand(this, [this, mode] { kurvo::RadioGroup1Click(state_, *chart1_, mode); });
}

}  // namespace kurvo
