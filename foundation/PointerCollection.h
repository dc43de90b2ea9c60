// Growable array of pointer slots: empty slots allowed, entries never move, and the walk
// cursor lives in the collection so nested walks share it.
#pragma once

#include <algorithm>

template <class T> class PointerCollection {
public:
    explicit PointerCollection(int initialCapacity = 50, int growStep = 50)
        : growStep(growStep > 0 ? growStep : 50),
          capacity(initialCapacity > 0 ? initialCapacity : 0) {
        items = new T*[capacity]();
    }
    PointerCollection(const PointerCollection&) = delete;
    PointerCollection& operator=(const PointerCollection&) = delete;
    ~PointerCollection() { delete[] items; }

    // Stores the pointer in the lowest empty slot (growing first when full); returns the slot.
    int Add(T* item) {
        if (count == capacity)
            Grow();
        while (items[lowestFree] != nullptr)
            ++lowestFree;
        int slot = lowestFree++;
        items[slot] = item;
        ++count;
        above = std::max(above, slot + 1);
        return slot;
    }

    // Empties the lowest slot holding the pointer; false when it is not held.
    bool Remove(T* item) {
        for (int i = 0; i < above; ++i)
            if (items[i] == item && item != nullptr) {
                EmptySlot(i);
                return true;
            }
        return false;
    }

    void EmptySlot(int slot) {
        if (slot < 0 || slot >= capacity || items[slot] == nullptr)
            return;
        items[slot] = nullptr;
        --count;
        lowestFree = std::min(lowestFree, slot);
        while (above > 0 && items[above - 1] == nullptr)
            --above;
    }

    // The n-th occupied slot's pointer (from 0), or null.
    T* Get(int n) const {
        if (n < 0)
            return nullptr;
        for (int i = 0; i < above; ++i)
            if (items[i] && n-- == 0)
                return items[i];
        return nullptr;
    }

    T* Slot(int slot) const { return slot >= 0 && slot < capacity ? items[slot] : nullptr; }
    int Capacity() const { return capacity; }
    int Count() const { return count; }
    int GrowStep() const { return growStep; }
    // One above the highest occupied slot (0 when empty).
    int End() const { return above; }

    // Shared-cursor walks: Begin…, then Next… until it returns null.
    void BeginBackward() { cursor = above; }
    T* NextBackward() {
        if (count == 0)
            return nullptr;
        do
            --cursor;
        while (cursor >= 0 && (cursor >= capacity || items[cursor] == nullptr));
        return cursor >= 0 ? items[cursor] : nullptr;
    }
    void BeginForward() { cursor = -1; }
    T* NextForward() {
        if (count == 0)
            return nullptr;
        do
            ++cursor;
        while (cursor < capacity && items[cursor] == nullptr);
        return cursor < capacity ? items[cursor] : nullptr;
    }
    int Cursor() const { return cursor; }

private:
    void Grow() {
        T** grown = new T*[capacity + growStep]();
        std::copy(items, items + capacity, grown);
        delete[] items;
        items = grown;
        capacity += growStep;
    }

    int growStep;
    T** items;
    int capacity;
    int count = 0;
    int cursor = -1;
    int lowestFree = 0;
    int above = 0;
};
