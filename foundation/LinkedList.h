// Ordered list container: an insertion chain and a key-ordered chain through the same nodes.
// Items are not owned (except by Destroy); nodes come from batches of ten.
#pragma once

template <class T> class LinkedList;
template <class T> struct LinkedListBatch;

template <class T> struct LinkedListNode {
    LinkedListNode* prev = nullptr;
    LinkedListNode* next = nullptr;
    LinkedListNode* orderedPrev = nullptr;
    LinkedListNode* orderedNext = nullptr;
    LinkedList<T>* owner = nullptr;
    float order = 0.0f;
    T* item = nullptr;
    LinkedListBatch<T>* batch = nullptr; // the block the node lives in
};

// One allocation for a batch of nodes; it is freed when its last node is released and the
// list hands out no more nodes from it.
template <class T> struct LinkedListBatch {
    static constexpr int kSize = 10;
    LinkedListNode<T> nodes[kSize];
    int held = 0;        // nodes handed out and not yet released
    bool current = true; // still the list's pool
};

// Abstract iterator; walks one chain from the node it was created at.
template <class T> class IIterator {
public:
    using Node = LinkedListNode<T>;

    IIterator(Node* start, bool backward) : start(start), current(start), backward(backward) {}
    virtual ~IIterator() = default;

    virtual void Reset() { current = start; }
    virtual T* Next() = 0;
    virtual bool IsFinished() { return current == nullptr; }
    virtual T* Get() = 0;
    virtual bool Eof() { return IsFinished(); }
    virtual bool IsValid() { return !IsFinished(); }
    virtual Node* NextNode() = 0;

protected:
    Node* start;
    Node* current;
    bool backward;
};

// Walks one chain of nodes: the neighbour fields name which one.
template <class T, LinkedListNode<T>* LinkedListNode<T>::*Forward,
          LinkedListNode<T>* LinkedListNode<T>::*Backward>
class ChainIterator : public IIterator<T> {
public:
    using Node = LinkedListNode<T>;
    ChainIterator(Node* start, bool backward) : IIterator<T>(start, backward) {}

    T* Next() override {
        Node* node = NextNode();
        return node ? node->item : nullptr;
    }
    T* Get() override { return Next(); }
    Node* NextNode() override {
        Node* node = this->current;
        if (node)
            this->current = node->*(this->backward ? Backward : Forward);
        return node;
    }
};

// Walks the insertion chain.
template <class T>
class LinkedListIterator
    : public ChainIterator<T, &LinkedListNode<T>::next, &LinkedListNode<T>::prev> {
public:
    using ChainIterator<T, &LinkedListNode<T>::next, &LinkedListNode<T>::prev>::ChainIterator;
};

// Walks the ordered chain.
template <class T>
class LinkedListOrderedIterator
    : public ChainIterator<T, &LinkedListNode<T>::orderedNext, &LinkedListNode<T>::orderedPrev> {
public:
    using ChainIterator<T, &LinkedListNode<T>::orderedNext,
                        &LinkedListNode<T>::orderedPrev>::ChainIterator;
};

template <class T> class LinkedList {
public:
    using Node = LinkedListNode<T>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    virtual ~LinkedList() {
        Clear();
        ReleasePool();
    }

    virtual LinkedListIterator<T> First() { return LinkedListIterator<T>(first, false); }
    virtual LinkedListIterator<T> Last() { return LinkedListIterator<T>(last, true); }
    virtual LinkedListOrderedIterator<T> OrderedFirst() {
        return LinkedListOrderedIterator<T>(orderedFirst, false);
    }
    virtual LinkedListOrderedIterator<T> OrderedLast() {
        return LinkedListOrderedIterator<T>(orderedLast, true);
    }

    // `after`, when given, is a node of this list known to come before the new key: the
    // ordered walk starts there instead of at the head and finds the same place.
    Node* Add(T* item, float order = 0.0f, Node* after = nullptr) {
        Node* node = TakeNode();
        ++count;
        node->item = item;
        node->order = order;
        node->prev = last;
        if (last)
            last->next = node;
        else
            first = node;
        last = node;
        InsertOrdered(node, after);
        return node;
    }

    void Remove(Node* node) {
        if (!node)
            return;
        if (node->prev)
            node->prev->next = node->next;
        else
            first = node->next;
        if (node->next)
            node->next->prev = node->prev;
        else
            last = node->prev;
        UnlinkOrdered(node);
        --count;
        Release(node);
    }

    void Remove(T* item) {
        if (item)
            Remove(FindNode(item));
    }

    Node* FindNode(T* item) const {
        for (Node* n = first; n; n = n->next)
            if (n->item == item)
                return n;
        return nullptr;
    }

    Node* GetNode(int index) const {
        if (index < 0)
            return nullptr;
        Node* n = first;
        for (; n && index > 0; --index)
            n = n->next;
        return n;
    }
    Node* GetOrderedNode(int index) const {
        if (index < 0)
            return nullptr;
        Node* n = orderedFirst;
        for (; n && index > 0; --index)
            n = n->orderedNext;
        return n;
    }

    Node* FirstNode() const { return first; }
    Node* LastNode() const { return last; }
    Node* OrderedFirstNode() const { return orderedFirst; }
    Node* OrderedLastNode() const { return orderedLast; }
    T* OrderedFirstItem() const { return orderedFirst ? orderedFirst->item : nullptr; }
    T* OrderedLastItem() const { return orderedLast ? orderedLast->item : nullptr; }
    int GetCount() const { return count; }

    void SetOrder(Node* node, float order) {
        if (order == node->order)
            return;
        UnlinkOrdered(node);
        node->order = order;
        InsertOrdered(node);
    }

    void Clear() {
        while (first)
            Remove(first);
    }

    // For lists that own their items: deletes every item, then the spare nodes of the pool.
    void Destroy() {
        while (first) {
            delete first->item;
            Remove(first);
        }
        ReleasePool();
    }

    // Number of node batches allocated so far (the pool's bookkeeping, visible for tests).
    int BatchCount() const { return batches; }

private:
    using Batch = LinkedListBatch<T>;
    static_assert(Batch::kSize == 10, "the pool size is part of the list's contract");

    Node* TakeNode() {
        if (poolCursor < 0) {
            ReleasePool(); // the previous batch's nodes are all in use
            pool = new Batch();
            for (Node& n : pool->nodes) {
                n.owner = this;
                n.batch = pool;
            }
            poolCursor = poolSize - 1;
            ++batches;
        }
        ++pool->held;
        return &pool->nodes[poolCursor--];
    }

    // A released node is not handed out again; its batch goes with its last node.
    static void Release(Node* node) {
        Batch* batch = node->batch;
        if (--batch->held == 0 && !batch->current)
            delete batch;
    }

    // Drops the pool's spare nodes; the batch lives on while any of its nodes is in use.
    void ReleasePool() {
        if (pool) {
            pool->current = false;
            if (pool->held == 0)
                delete pool;
        }
        pool = nullptr;
        poolCursor = -1;
    }

    // Before the first node whose key is not smaller, so equal keys come out newest first.
    // The chain is sorted apart from NaN keys (which no comparison places), so a key above
    // the last one belongs at the end: appending costs no walk. Every key before one below
    // the new key is below it too, or NaN (which the walk passes), so a walk may start there.
    void InsertOrdered(Node* node, Node* after = nullptr) {
        if (orderedLast && node->order > orderedLast->order) {
            LinkAfterLast(node);
            return;
        }
        Node* p = after && after->order < node->order ? after : orderedFirst;
        while (p && !(node->order <= p->order))
            p = p->orderedNext;
        if (p) {
            node->orderedNext = p;
            node->orderedPrev = p->orderedPrev;
            if (p->orderedPrev)
                p->orderedPrev->orderedNext = node;
            else
                orderedFirst = node;
            p->orderedPrev = node;
        } else {
            LinkAfterLast(node);
        }
    }

    void LinkAfterLast(Node* node) {
        node->orderedPrev = orderedLast;
        node->orderedNext = nullptr;
        if (orderedLast)
            orderedLast->orderedNext = node;
        else
            orderedFirst = node;
        orderedLast = node;
    }

    void UnlinkOrdered(Node* node) {
        if (node->orderedPrev)
            node->orderedPrev->orderedNext = node->orderedNext;
        else
            orderedFirst = node->orderedNext;
        if (node->orderedNext)
            node->orderedNext->orderedPrev = node->orderedPrev;
        else
            orderedLast = node->orderedPrev;
        node->orderedPrev = node->orderedNext = nullptr;
    }

    int poolCursor = -1;
    int count = 0;
    Batch* pool = nullptr;
    Node* first = nullptr;
    Node* last = nullptr;
    Node* orderedFirst = nullptr;
    Node* orderedLast = nullptr;
    int poolSize = 10;
    int batches = 0;
};
