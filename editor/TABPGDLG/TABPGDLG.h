#pragma once
// The settings dialog "各種設定". Its creation loads every setting of the program:
// the own layout colour, transform colour and wheel direction, and Jw_cad's pens,
// points, line types and texts, which the dialog only shows. Shown without being
// modal; OK stores the program's own three settings.
#include <QDialog>

#include <cstdint>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
namespace platform {
class TRegistry;
}

class TPagesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPagesDlg(QWidget* parent = nullptr);

    // The chosen item of the wheel radio group: 0 "＋", 1 "－".
    int WheelIndex() const;

private slots:
    void OKBtnClick();
    void CancelBtnClick();
    void rgpWheelClick(int index);
    void spdLayColClick();
    void spdModColClick();

private:
    // The program's own keys under HKEY_CURRENT_USER.
    static constexpr const char* kColorKey = "\\Software\\Quillfen\\Folioset\\Color";
    static constexpr const char* kSettingKey = "\\Software\\Quillfen\\Folioset\\Setting";

    // The loader; runs once, from the constructor.
    void FormCreate();
    void LoadProgramSettings(platform::TRegistry& reg);
    void LoadPens(platform::TRegistry& reg);
    void LoadPoints(platform::TRegistry& reg);
    void LoadProgramColors(platform::TRegistry& reg);
    void LoadLineTypes(platform::TRegistry& reg);
    void LoadTexts(platform::TRegistry& reg);
    // A colour text into target (none: only shown) and the fields prefix + first ...
    void LoadColor(const platform::TRegistry& reg, const std::string& name, int32_t* target,
                   const std::string& prefix, int first);
    void SetWheelIndex(int index);
    void ShowJwSettingsMissing();

    // The pages, in their tab order.
    QWidget* NewGeneralPage();
    QWidget* NewColorPage();
    QGroupBox* NewScreenPanel();
    QGroupBox* NewPrinterPanel();
    QGroupBox* NewBackgroundPanel();
    QWidget* NewLineTypePage();
    QWidget* NewTextPage();
    QWidget* NewButtonBar();

    // The numbered field of that name; a name the form lacks gives nothing.
    QLineEdit* Field(const std::string& name) const;
    void SetField(const std::string& name, const QString& text);
    // Red, green and blue of colour (0x00BBGGRR) into prefix + first, first + 1, first + 2.
    void ShowColor(const std::string& prefix, int first, int32_t colour);
    // Picks a colour for target, then shows target in prefix 1 .. 3 whatever was chosen.
    void PickColor(int32_t& target, const std::string& prefix);
    // The colour composed of the fields prefix 1 .. 3; false after the error box.
    bool ColorFromFields(const std::string& prefix, int32_t& colour);
    void StoreSettings();

    QTabWidget* PageControl1 = nullptr;
    QGroupBox* rgpWheel = nullptr;
    QButtonGroup* rgpWheelItems = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label29 = nullptr;
    QToolButton* spdLayCol = nullptr;
    QToolButton* spdModCol = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    // The colour dialog starts with the colour it returned last, for either button.
    uint32_t ColorDialog1 = 0;
};

extern TPagesDlg* PagesDlg;
