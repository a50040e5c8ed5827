#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// The platform's control kinds as the windows use them.

// A label. "&&" shows as one "&"; text() gives back what the label shows. A carriage return
// starts a new line.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // A label that is never shown keeps its text without laying it out (whole collections).
    void setHoldsOnly(bool holdsOnly) { m_holdsOnly = holdsOnly; }
    // A line wider than the label shows its end, where the typing goes on.
    void setKeepsEndVisible(bool keeps)
    {
        m_keepsEnd = keeps;
        m_designAlignment = alignment();
    }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void placeText();
    QString m_text;
    bool m_holdsOnly = false;
    bool m_keepsEnd = false;
    Qt::Alignment m_designAlignment = Qt::AlignCenter;
};

// A picture surface: a backdrop picture with pictures drawn over it. What is drawn stays until
// the backdrop is set again, which shows the backdrop alone (even the picture already set).
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);
    void setBackdrop(const QPixmap *picture);
    const QPixmap *backdrop() const { return m_backdrop; }
    // Draws the whole picture at its own size with its top left corner at (x, y).
    void drawPicture(const QPixmap *picture, int x, int y);
    // What the canvas shows now, at its own size.
    QImage image() const;
    int drawCount() const { return static_cast<int>(m_drawn.size()); }

    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void paintOn(QPainter &p) const;
    struct Drawn {
        const QPixmap *picture;
        QPoint at;
    };
    const QPixmap *m_backdrop = nullptr;
    std::vector<Drawn> m_drawn;
    bool m_mouseDownHandled = false;
};

// A bevel button: a caption or an icon picture; it takes no keyboard focus.
class BevelButton : public QPushButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget *parent = nullptr);
    void setPicture(const QPixmap *picture);
    const QPixmap *picture() const { return m_picture; }

private:
    const QPixmap *m_picture = nullptr;
};

// A slider whose value set from code is reported like a move by the user, also when it equals
// the value it holds.
class Slider : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;
    void setReportedValue(int value)
    {
        if (value == this->value())
            emit valueChanged(value);
        else
            setValue(value);
    }
};

// A timer with the platform's three modes. A period of 0 means "as often as the event loop
// allows"; minimumPeriod serves it for timers that must not spin the processor.
class Timer : public QObject {
    Q_OBJECT
public:
    enum Mode { Off, Single, Multiple };
    explicit Timer(QObject *parent = nullptr);
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    void setPeriod(int ms);
    int period() const { return m_period; }
    void setMinimumPeriod(int ms);
    int minimumPeriod() const { return m_minimum; }
    // A timer whose exact moment does not matter may fire with its neighbours (fewer wake-ups).
    void setCoarse(bool coarse) { m_coarse = coarse; }
    std::function<void()> action;

private:
    void restart();
    QTimer m_timer;
    Mode m_mode = Off;
    int m_period = 0;
    int m_minimum = 0;
    bool m_coarse = false;
};

// A one-line text field that may be hidden and used as a buffer: any text put in comes back
// unchanged, line breaks included.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }

private:
    static constexpr int kShownLength = 1000;
    QString m_text;
};
