#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class LumFolderTimeline;
class LumNode;
class LumTimelineContext;

/// One row of the timeline: a folder of rows, or the bar of one animation. Times are seconds. Changes of an
/// animation's bar go straight into the scene. For the GUI thread only.
class LumTimeline {
public:
    enum Type { Animation = 0, Folder = 1 };

    LumTimeline(int type, LumTimelineContext* context, LumFolderTimeline* parent)
        : type(type), parent(parent), context(context)
    {
    }
    virtual ~LumTimeline() = default;
    LumTimeline(const LumTimeline&) = delete;
    LumTimeline& operator=(const LumTimeline&) = delete;

    virtual QString name() const = 0;
    virtual void setName(const QString& text) = 0;
    virtual QList<LumTimeline*> children() = 0;

    /// Appends every animation bar at or below this one.
    virtual void collectAnimations(QList<LumTimeline*>& list) = 0;

    virtual float start() const { return start_; }
    virtual void setStart(float seconds) { start_ = seconds; }
    virtual float end() const { return end_; }
    virtual void setEnd(float seconds) { end_ = seconds; }
    virtual void setDuration(float seconds) = 0;

    /// Whether the edges may not be dragged, and whether the whole may be.
    virtual bool isFixedLength() const = 0;
    virtual bool isMovable() const = 0;

    /// Move one edge to the frame nearest to the time, keeping the other.
    virtual void trimStart(float seconds) { start_ = seconds; }
    virtual void trimEnd(float seconds) { end_ = seconds; }

    /// Null for a folder.
    virtual LumNode* node() const { return nullptr; }
    virtual bool canAdopt(LumTimeline*) const { return false; }
    virtual void adopt(LumTimeline*) {}
    virtual QColor color() const = 0;

    bool isFolder() const { return type == Folder; }

    // Folder paths are names joined by "/"; the root's path is empty. A folder key is "path|order".
    static QStringList splitPath(const QString& path);
    static QString joinPath(const QString& parent, const QString& name);
    static QString pathName(const QString& path);
    static QString parentPath(const QString& path);

    /// The path of the key; `order` is set only when the key holds a readable one.
    static QString splitFolderKey(const QString& key, int* order);
    static void setFolderKeyOrder(QString& key, int order);

    const int type;
    LumFolderTimeline* parent;
    LumTimelineContext* const context;

protected:
    /// The time of the frame nearest to `seconds`.
    float snapped(float seconds) const;

private:
    float start_ = 0;
    float end_ = 0;
};

/// A folder of the timeline. It owns its children; its extent is theirs, and changing it moves or stretches them all.
class LumFolderTimeline final : public LumTimeline {
public:
    LumFolderTimeline(const QString& name, LumTimelineContext* context, LumFolderTimeline* parent)
        : LumTimeline(Folder, context, parent), name_(name)
    {
    }
    ~LumFolderTimeline() override;

    /// The folder takes `timeline` over.
    void addTimeline(LumTimeline* timeline);

    /// Hands `timeline` back to the caller. A folder that is left empty takes itself out of its parent.
    void removeTimeline(LumTimeline* timeline);

    /// Only for the context's `clear`: deletes every child without announcing it.
    void deleteChildren();

    int indexOf(LumTimeline* timeline) const { return children_.indexOf(timeline); }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

    /// The folder's full path.
    QString name() const override { return name_; }
    void setName(const QString& text) override;
    QList<LumTimeline*> children() override { return children_; }
    void collectAnimations(QList<LumTimeline*>& list) override;
    float start() const override;
    void setStart(float seconds) override;
    float end() const override;
    void setEnd(float seconds) override;
    void setDuration(float seconds) override;
    bool isFixedLength() const override { return false; }
    bool isMovable() const override { return true; }
    void trimStart(float seconds) override;
    void trimEnd(float seconds) override;
    bool canAdopt(LumTimeline* timeline) const override;
    void adopt(LumTimeline* timeline) override;
    QColor color() const override { return {152, 158, 27}; }

private:
    QList<LumTimeline*> children_;
    QString name_;
    int order_ = 0;
};

/// The bar of one animation node, and of the other animations of its group, which follow it. It does not own the node.
class LumAnimationTimeline final : public LumTimeline {
public:
    LumAnimationTimeline(LumTimelineContext* context, LumNode* node)
        : LumTimeline(Animation, context, nullptr), animationNode(node)
    {
    }

    QString name() const override;
    void setName(const QString& text) override;
    QList<LumTimeline*> children() override { return {this}; }
    void collectAnimations(QList<LumTimeline*>& list) override { list.append(this); }
    float start() const override;
    void setStart(float seconds) override;
    float end() const override;
    void setEnd(float seconds) override;

    /// At least one frame.
    void setDuration(float seconds) override;
    bool isFixedLength() const override { return false; }
    bool isMovable() const override { return true; }
    void trimStart(float seconds) override;
    void trimEnd(float seconds) override;
    LumNode* node() const override { return animationNode; }

    /// Passes a bar of another folder on to this one's folder.
    void adopt(LumTimeline* timeline) override;
    QColor color() const override;

    LumNode* const animationNode;

private:
    /// Gives the other animations of the group what `apply` gave this one, and re-applies the current time.
    template <class Apply>
    void applyToGroup(const Apply& apply);
};
