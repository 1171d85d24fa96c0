// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// app/: start-up and the main window with its menu.
//
// The main window: its controls at their fixed places, the menu, and the window operations the
// commands need.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "core/analysis_window.h"
#include "core/last_calculation.h"
#include "io/clear_window.h"
#include "io/dialogs/sample_file_dialogs.h"
#include "io/entry_window.h"
#include "io/sample_history.h"
#include "ui/panels/result_panels.h"

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace kurvo {

class ChartView;
class ExportFileDialogs;
class HelpWindow;
class MessageWindow;
class RadioGroup;
class ResultExport;
class CalculationTableWindow;
class ClassWindow;
class SampleGrid;

class MainForm : public QMainWindow, public AnalysisWindow, public EntryWindow, public ClearWindow {
    Q_OBJECT

  public:
    // The commands choose files in `dialogs` when given, otherwise in dialogs the window makes.
    explicit MainForm(FileDialogs* dialogs = nullptr);
    ~MainForm() override;

    // The help window Form2 and the message window Form3, children of this window.
    HelpWindow* Form2() const { return form2_; }
    MessageWindow* Form3() const { return form3_; }

    const AnalysisState& State() const { return state_; }
    // The last Calculate command's record, and whether the window still shows its sample: what
    // the exports render.
    const LastCalculation& Calculation() const { return calculation_; }
    // Loads a sample file as "Завантажити" does once the user chose it.
    void LoadSampleFile(const std::string& fileName);
    // One sample file is loaded as by LoadSampleFile; several are calculated together in the
    // class window, "Клас".
    void OpenSampleFiles(const std::vector<std::string>& files);
    // A student's file from the class: loaded under its name and calculated, undoable as a
    // Load is.
    void OpenStudent(const std::string& fileName);
    // The class window once a class was opened, or null.
    ClassWindow* Class() const { return classWindow_; }

    // What the commands need of the window.
    std::string IdentificationText() const override;
    int SampleRowCount() const override;
    std::string SampleCellText(int row) const override;
    std::string MeasuredSampleText(int row) const override;
    std::string DensityCellText(int column, int row) const override;
    void ShowErrorWindow(const std::string& text) override;
    void FocusIdentification() override;
    void FocusSampleCell(int row) override;
    void SetFieldText(ResultField field, const std::string& text) override;
    void DrawTestPanelText(int x, int y, const std::string& text) override;
    void ClearChartSeries(ChartSeries series) override;
    CoordinateModes SelectedCoordinateMode() const override;
    void PlotResults(const AnalysisState& state) override;
    void SetSampleRowCount(int rowCount) override;
    void SetSampleCellText(int row, const std::string& text) override;
    void SetMeasuredSampleCell(int row, const std::string& text,
                               const std::string& measured) override;
    void SetRowNumberText(int row, const std::string& text) override;
    void EmptySampleColumn() override;
    void SelectSampleSizeItem(int index) override;
    void SetBottomAxisRange(double minimum, double maximum) override;
    void EmptyIdentification() override;
    void DrawTestPanel() override;
    void SetIdentificationText(const std::string& text) override;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls(QWidget* client);
    void CreateMenu();
    void CreateExport();
    void SetTabOrder();
    void FormCreate();
    void FormActivate();
    // Fills the hidden density grid on its first reading.
    void FillDensityGridOnce() const;

    void CalculateClick();
    void DownloadClick();
    void SaveClick();
    void ClearClick();
    void HelpClick();
    // Opens the calculation table window, making it the first time.
    void ShowCalculationTable();
    // Shows the last calculation in the calculation table window, once it exists.
    void FollowCalculation();
    // Tells the calculation table window whether its table still matches the sample.
    void FollowStaleness();
    void CloseProgrammClick();
    void ComboBox1Select(int index);
    // The clipboard's text into the value column from the current cell down.
    void PasteIntoGrid();
    void UndoClick();
    void RedoClick();
    // Sample files dropped on the window: one is loaded as "Завантажити" loads it, several
    // make a class.
    void FilesDropped(const QStringList& paths);

    void CreateEntryUndo();
    // Runs a command that may change the whole sample, so that it can be undone.
    void RecordSampleChange(const std::function<void()>& command);
    void UpdateUndoActions();
    void RadioGroup1Click(int itemIndex);

    // Moves the focus now, and again when the window regains activation after a message.
    void MoveFocus(QWidget* target);
    // Marks the last calculation stale whenever what it read changes in the window.
    void WatchInputs();

    AnalysisState state_;
    QLineEdit* labeledEdit1_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    SampleGrid* stringGrid1_ = nullptr;
    ChartView* chart1_ = nullptr;
    RadioGroup* radioGroup1_ = nullptr;
    QTableWidget* stringGrid2_ = nullptr;
    mutable bool densityFilled_ = false;
    ResultPanels panels_;
    std::unique_ptr<SampleFileDialogs> ownDialogs_;
    FileDialogs* dialogs_;
    LastCalculation calculation_;
    std::unique_ptr<ExportFileDialogs> exportDialogs_;
    std::unique_ptr<ResultExport> resultExport_;
    CalculationTableWindow* calculationTable_ = nullptr;
    ClassWindow* classWindow_ = nullptr;
    SampleHistory history_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    HelpWindow* form2_ = nullptr;
    MessageWindow* form3_ = nullptr;
    // Where a command put the focus right after a message closed; wins over FormActivate once.
    QPointer<QWidget> focusAfterMessage_;
    bool messageClosed_ = false;
    // Messages shown so far: a command that showed one stopped there.
    std::size_t messagesShown_ = 0;
};

}  // namespace kurvo
