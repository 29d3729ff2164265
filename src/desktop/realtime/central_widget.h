#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class LumContext;
class LumRealtimeScene;
class QGraphicsView;

/// The middle of the main window: the realtime view, kept at the size and shape of the picture, on a plain surround.
class LumCentralWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumCentralWidget(LumContext* context);
    ~LumCentralWidget() override;

    void setViewSize(int width, int height);
    /// The size that the window's layout is to ask for the view until the next `setViewSize`, which leaves the view
    /// and its picture as they are.
    void setViewSizeHint(QSize size);
    /// The program has just asked the window system to make the window `asked` large instead of `before`, and the
    /// toolkit has taken the new size at once. A window manager answers late, and under load may first tell the
    /// size from before again: until the window server has the size asked, for a few seconds at most, the view's
    /// resizes that such late answers bring are no change of the user's.
    void awaitWindowSize(QSize before, QSize asked);

    /// Encodes the picture, without overlay and display profile, scaled to fit `size` unless that is negative.
    /// False while there is no picture.
    bool grabImage(QByteArray* out, const QSize& size, const char* format);

    /// Whether the screen shows both eyes, which an OpenGL widget cannot.
    bool isStereo() const { return false; }

    /// Fills a widget with the window colour, darker for levels up to 3 and lighter for those down to -3.
    static void setBackgroundShade(QWidget* widget, int level);

    QSize sizeHint() const override;

signals:
    // Drags over the view, which is the second argument
    void dragEnter(QDragEnterEvent* event, const QWidget* view);
    void dragMove(QDragMoveEvent* event, const QWidget* view);
    void dragLeave(QDragLeaveEvent* event, const QWidget* view);
    void drop(QDropEvent* event, const QWidget* view);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void refuseStereo();
    void addShortcuts();

    /// Ignores the event when it is not.
    bool isOverView(QDropEvent& event) const;

    bool sceneUnchanged() const;
    /// Whether the window is `told` large by the window manager's answers to the program's last request.
    bool answersRequest(QSize told);

    LumContext& context_;
    QGraphicsView* view_;
    QSize viewSizeHint_;
    LumRealtimeScene* scene_;
    /// The window's size at the last resize of the view, and before it last came to fill the screen: the view's
    /// resizes at these sizes are the window's layout at work.
    QSize windowSize_;
    QSize normalWindowSize_;
    bool watchesWindow_ = false;
    /// The program's last request for the window's size, while its answers may still come, and since when.
    struct WindowRequest {
        QSize before, asked;
    };
    std::optional<WindowRequest> request_;
    QElapsedTimer requestedAt_;
};
