#pragma once

#include "desktop/app/scene_model/node.h"

#include <QObject>
#include <QSet>

/// The nodes that the user has selected, in that order. It keeps their `selected` flags. For the GUI thread only.
class LumSelection : public QObject {
    Q_OBJECT

public:
    /// Without `notify` no signal is sent, and the caller updates the views. Null nodes are ignored.
    void add(LumNode* node, bool notify);

    /// The last node takes the place of one that leaves.
    void toggle(LumNode* node, bool notify);
    void clear(bool notify);

    /// Sends no signal, and leaves it to the caller to set the flags of the new members.
    void set(LumNodeList nodes);

    bool hasSelection() const { return !nodes_.empty(); }
    const LumNodeList& nodes() const { return nodes_; }

signals:
    void nodeSelected(LumNode* node, bool selected);
    void nodesClear();

private:
    LumNodeList nodes_;
    QSet<const LumNode*> members_;
};
