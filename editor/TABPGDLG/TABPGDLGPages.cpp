// The four pages of the settings dialog. Every field the loader fills is named by its
// prefix and number; all of them are read-only but the layout and transform colours.
#include "editor/TABPGDLG/TABPGDLG.h"

#include "platform/widgets/ButtonKeys.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width and height in pixels shared by every numeric field, so all rows of a grid line up.
constexpr int kNumberWidth = 38;
constexpr int kRowHeight = 21;

// A field is disabled, so only shown, unless editable is passed; only the layout and transform
// colour fields pass it. Its object name is the name the loader's field names refer to.
QLineEdit* NewField(QWidget* parent, const std::string& name, int width = kNumberWidth, bool editable = false)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromStdString(name));
    field->setFixedSize(width, kRowHeight);
    field->setAlignment(Qt::AlignRight);
    field->setEnabled(editable);
    return field;
}

// Turns each ASCII digit into its full-width form for the Japanese captions: 12 becomes "１２".
// Callers pass 1 to 10.
QString Wide(int n)
{
    QString digits = QString::number(n);
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + u'０');
    return digits;
}

QLabel* Caption(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    // Every caption is centred vertically in its cell, whatever horizontal alignment is asked.
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QGridLayout* CompactGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(8, 6, 8, 6);
    return grid;
}

// Column captions from column first on.
void AddHeader(QGridLayout* grid, int row, int first, const QStringList& captions, QWidget* parent)
{
    for (int i = 0; i < captions.size(); ++i)
        grid->addWidget(Caption(captions[i], parent, Qt::AlignHCenter), row, first + i, Qt::AlignHCenter);
}

// The label that tells whether Jw_cad's settings were found, above the column captions.
QLabel* AddJwHeader(QGridLayout* grid, const char* labelName, const QStringList& captions, QWidget* parent)
{
    QLabel* label = Caption("JWの設定を読み込み", parent);
    label->setObjectName(labelName);
    // The label spans column 0 and one column per caption.
    grid->addWidget(label, 0, 0, 1, static_cast<int>(captions.size()) + 1);
    AddHeader(grid, 1, 1, captions, parent);
    return label;
}

// A row caption and the fields prefix + number for each number, from column 1 on.
void AddRow(QGridLayout* grid, int row, const QString& caption, const std::string& prefix,
            std::initializer_list<int> numbers, QWidget* parent)
{
    // The caption takes column 0 and the fields follow in the given order, so numbers {11, 12, 13,
    // 14} with prefix "EdtLc" put EdtLc11 in column 1 and EdtLc14 in column 4.
    grid->addWidget(Caption(caption, parent), row, 0);
    int column = 1;
    for (int n : numbers)
        grid->addWidget(NewField(parent, prefix + std::to_string(n)), row, column++);
}

} // namespace

QWidget* TPagesDlg::NewGeneralPage()
{
    auto* page = new QWidget;
    rgpWheel = new QGroupBox("マウスホイール", page);
    rgpWheel->setObjectName("rgpWheel");
    rgpWheelItems = new QButtonGroup(rgpWheel);
    auto* column = new QVBoxLayout(rgpWheel);
    const QString items[] = {"＋", "－"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(items[i], rgpWheel);
        // Button ids 0 and 1 are the indices WheelIndex returns and rgpWheelClick receives; item 0
        // is checked first, and FormCreate takes that as the starting MouseWheel.
        rgpWheelItems->addButton(item, i);
        column->addWidget(item);
    }
    rgpWheelItems->button(0)->setChecked(true);
    // idClicked passes the clicked button's id to rgpWheelClick.
    connect(rgpWheelItems, &QButtonGroup::idClicked, this, &TPagesDlg::rgpWheelClick);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(rgpWheel, 0, Qt::AlignLeft);
    layout->addStretch(1);
    rgpWheel->setMinimumWidth(180);
    return page;
}

QWidget* TPagesDlg::NewColorPage()
{
    auto* page = new QWidget;
    auto* right = new QVBoxLayout;
    right->addWidget(NewPrinterPanel());
    right->addWidget(NewBackgroundPanel());
    right->addStretch(1);
    // The screen panel stands on the left, top-aligned; the printer and background panels are
    // stacked on the right.
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(NewScreenPanel(), 0, Qt::AlignTop);
    layout->addLayout(right);
    return page;
}

QGroupBox* TPagesDlg::NewScreenPanel()
{
    auto* panel = new QGroupBox("画面 要素");
    QGridLayout* grid = CompactGrid(panel);
    // Rows: captions 0 and 1, pens 1 to 8 in rows 2 to 9, grey in 10, pen 9 (EdtLc91 .. 94) in 11,
    // a gap in 12, the two colour buttons in 13 and 14.
    Label15 = AddJwHeader(grid, "Label15", {"赤", "緑", "青", "線幅"}, panel);
    for (int p = 1; p <= 8; ++p)
        AddRow(grid, p + 1, "線色 " + Wide(p), "EdtLc", {p * 10 + 1, p * 10 + 2, p * 10 + 3, p * 10 + 4}, panel);
    AddRow(grid, 10, "グレー", "EdtLcg", {1, 2, 3}, panel);
    AddRow(grid, 11, "補助線色", "EdtLc", {91, 92, 93, 94}, panel);
    grid->setRowMinimumHeight(12, 8);

    // One editable colour row: a tool button whose click runs the given handler, and fields
    // prefix1 .. prefix3 set from initial, which must hold three texts.
    auto addColorRow = [&](int row, QToolButton*& button, const char* name, const QString& text,
                           const std::string& prefix, QStringList initial, void (TPagesDlg::*click)()) {
        button = new QToolButton(panel);
        button->setObjectName(name);
        button->setText(text);
        button->setFixedHeight(kRowHeight + 2);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        platform::ClickOnEnter(*button);
        connect(button, &QToolButton::clicked, this, click);
        grid->addWidget(button, row, 0);
        for (int i = 0; i < 3; ++i) {
            QLineEdit* field = NewField(panel, prefix + std::to_string(i + 1), kNumberWidth, true);
            field->setText(initial[i]);
            grid->addWidget(field, row, i + 1);
        }
    };
    // The initial texts match the loader's defaults: red 255 for the layout colour, green and blue
    // 255 for the transform colour.
    addColorRow(13, spdLayCol, "spdLayCol", "ﾚｲｱｳﾄ色", "EdtLcl", {"255", "0", "0"}, &TPagesDlg::spdLayColClick);
    addColorRow(14, spdModCol, "spdModCol", "変形点色", "EdtTcl", {"0", "255", "255"}, &TPagesDlg::spdModColClick);
    return panel;
}

QGroupBox* TPagesDlg::NewPrinterPanel()
{
    auto* panel = new QGroupBox("プリンタ出力 要素");
    QGridLayout* grid = CompactGrid(panel);
    Label29 = AddJwHeader(grid, "Label29", {"赤", "緑", "青", "線幅", "点半径"}, panel);
    for (int p = 1; p <= 8; ++p) {
        // Printer pen p uses the same tens as the screen pen: for p = 2, EdtLc25 .. 27 colour, 28
        // width, 29 point radius.
        const int b = p * 10;
        AddRow(grid, p + 1, "線色 " + Wide(p), "EdtLc", {b + 5, b + 6, b + 7, b + 8, b + 9}, panel);
    }
    AddRow(grid, 10, "グレー", "EdtLcg", {5, 6, 7}, panel);
    return panel;
}

QGroupBox* TPagesDlg::NewBackgroundPanel()
{
    auto* panel = new QGroupBox("画面背景色、ズーム枠線色 要素");
    QGridLayout* grid = CompactGrid(panel);
    AddHeader(grid, 0, 1, {"赤", "緑", "青"}, panel);
    AddRow(grid, 1, "背景色", "EdtCbg", {1, 2, 3}, panel);
    AddRow(grid, 2, "ズーム枠色", "EdtLcz", {1, 2, 3}, panel);
    grid->setColumnStretch(4, 1);
    return panel;
}

QWidget* TPagesDlg::NewLineTypePage()
{
    auto* page = new QWidget;
    QGridLayout* grid = CompactGrid(page);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pattern fields are as wide as 32 hyphens in the fixed font plus 10 pixels, room for the
    // 32-character art the loader shows.
    const int patternWidth = QFontMetrics(fixed).horizontalAdvance(QString(32, '-')) + 10;

    // Columns: 0 caption, 1 pattern, 2 unit or screen amplitude, 3 screen pitch, 4 printer
    // amplitude (random lines only), 5 printer pitch.
    auto addType = [&](int row, const QString& caption, int n, bool random) {
        grid->addWidget(Caption(caption, page), row, 0);
        QLineEdit* pattern = NewField(page, "EdtLtype" + std::to_string(n), patternWidth);
        pattern->setFont(fixed);
        pattern->setAlignment(Qt::AlignLeft);
        grid->addWidget(pattern, row, 1);
        grid->addWidget(NewField(page, "EdtLUnit" + std::to_string(n)), row, 2);
        grid->addWidget(NewField(page, "EdtLPit" + std::to_string(n)), row, 3);
        if (random)
            grid->addWidget(NewField(page, "EdtPrUnit" + std::to_string(n)), row, 4);
        // The form has no printer pitch field for type 9.
        if (n != 9)
            grid->addWidget(NewField(page, "EdtPrPit" + std::to_string(n)), row, 5);
    };
    auto addHeaders = [&](int row, const QString& note, const QStringList& screen, const QStringList& printer) {
        grid->addWidget(Caption(note, page), row + 1, 1);
        grid->addWidget(Caption("プリンタ出力", page, Qt::AlignHCenter), row, 4, 1, 2);
        AddHeader(grid, row + 1, 2, screen, page);
        // Printer captions end in column 5: one caption starts at 6 - 1 = 5, two start at 4.
        AddHeader(grid, row + 1, 6 - printer.size(), printer, page);
    };

    addHeaders(0, "半角32文字(｢-」orｽﾍﾟｰｽ)で読み込み表示", {"1ﾊﾟﾀｰﾝ", "ﾋﾟｯﾁ"}, {"ﾋﾟｯﾁ"});
    for (int n = 1; n <= 8; ++n)
        addType(n + 1, "線種" + Wide(n), n, false);
    // Type 9 takes row 10 under the caption 補助線色.
    addType(10, "補助線色", 9, false);
    grid->setRowMinimumHeight(11, 6);
    addHeaders(12, "半角32文字(｢~」or｢_」)で読み込み表示", {"振幅", "ﾋﾟｯﾁ"}, {"振幅", "ﾋﾟｯﾁ"});
    for (int n = 11; n <= 15; ++n)
        addType(n + 3, "ﾗﾝﾀﾞﾑ線" + Wide(n - 10), n, true);
    // The stretch row and column keep the grid packed to the top left.
    grid->setRowStretch(19, 1);
    grid->setColumnStretch(6, 1);
    return page;
}

QWidget* TPagesDlg::NewTextPage()
{
    auto* page = new QWidget;
    QGridLayout* grid = CompactGrid(page);
    AddHeader(grid, 0, 1, {"横", "縦", "間隔", "色No"}, page);
    const char* const prefixes[] = {"EdtMoX", "EdtMoY", "EdtMoD", "EdtMoC"};
    // Text kind 0 is loaded like the others but not shown.
    for (const char* prefix : prefixes)
        NewField(page, prefix + std::string("0"))->hide();
    // Kinds 1 to 10 take rows 1 to 10; column c + 1 holds prefix c, so column 4 has EdtMoC1 ..
    // EdtMoC10, each field 48 pixels wide.
    for (int n = 1; n <= 10; ++n) {
        grid->addWidget(Caption("文字種" + Wide(n), page), n, 0);
        for (int c = 0; c < 4; ++c)
            grid->addWidget(NewField(page, prefixes[c] + std::to_string(n), 48), n, c + 1);
    }
    grid->setRowStretch(11, 1);
    grid->setColumnStretch(5, 1);
    return page;
}
