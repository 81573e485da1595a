// The initial-values window: the bob's initial speed, the rod's length and the
// initial angle. It hands nothing over itself; the main window reads the three
// fields whenever it becomes active.
#pragma once

#include <QWidget>

class QLabel;
class TButton;
class TForm1;
class TSpinEdit;

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    // No parent: a window with one would be kept above the main window.
    explicit TForm2(TForm1 &form1);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    TSpinEdit *SpinEdit1; // speed, cm/s, + to the right
    TSpinEdit *SpinEdit2; // length, cm
    TSpinEdit *SpinEdit3; // angle, degrees from the downward vertical, + to the right
    TButton *Button1;

    static constexpr QSize ClientSize{268, 169};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void Button1Click();
    void SpinEdit1KeyDown(int key);
    void returnToMainWindow();

    TForm1 &Form1;
};
