// Fixed-size blocks on per-thread free lists, for the small objects that curves make and
// drop by the hundred.
#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace graphics {

// Blocks of one size on per-thread free lists. Points and segments are made and dropped by
// the hundred per stem; the general heap costs more than the geometry work around it. Blocks
// are never handed back to the heap: a thread that ends leaves its free blocks to the next
// thread that runs short, so threads that come and go do not each keep their own. Under
// AddressSanitizer the heap is used, so that use after free is still caught.
template <std::size_t Size> class RecycledBlocks {
public:
    static constexpr std::size_t kBlock =
        (Size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
        alignof(std::max_align_t);

    static void* Take() {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(Size);
#else
        Free*& head = Head();
        if (!head)
            Refill(head);
        Free* block = head;
        head = block->next;
        return block;
#endif
    }

    static void Give(void* p) noexcept {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p);
#else
        auto* block = static_cast<Free*>(p);
        Free*& head = Head();
        block->next = head;
        head = block;
#endif
    }

private:
    struct Free {
        Free* next;
    };

    // Blocks of ended threads, and every chunk (kept reachable for leak checkers). Never
    // destroyed: paths may still be dropped while the process ends.
    struct Shared {
        std::mutex mutex;
        std::vector<Free*> lists; // each the whole free list of a thread that ended
        std::vector<void*> chunks;
    };

    static Shared& Common() {
        static Shared* shared = new Shared();
        return *shared;
    }

    // The thread's list; plain storage, usable until the thread is gone.
    static Free*& List() {
        thread_local Free* head = nullptr;
        return head;
    }

    // Hands the thread's free list, whole, to the shared ones when the thread ends: no walk
    // along it, which at the end of a large generation would visit every block once more.
    struct Leaver {
        ~Leaver() {
            Free*& head = List();
            if (!head)
                return;
            Shared& shared = Common();
            std::lock_guard<std::mutex> lock(shared.mutex);
            shared.lists.push_back(head);
            head = nullptr;
        }
    };

    static Free*& Head() {
        thread_local Leaver leaver;
        (void)leaver;
        return List();
    }

    // The blocks an ended thread left, else a new chunk.
    static void Refill(Free*& head) {
        constexpr std::size_t kPerChunk = 256;
        Shared& shared = Common();
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            if (!shared.lists.empty()) {
                head = shared.lists.back();
                shared.lists.pop_back();
                return;
            }
        }
        auto* chunk = static_cast<unsigned char*>(::operator new(kBlock * kPerChunk));
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            shared.chunks.push_back(chunk);
        }
        for (std::size_t i = kPerChunk; i-- > 0;) {
            auto* block = reinterpret_cast<Free*>(chunk + i * kBlock);
            block->next = head;
            head = block;
        }
    }
};

template <class T> void* TakeBlock(std::size_t size) {
    return size == sizeof(T) ? RecycledBlocks<sizeof(T)>::Take() : ::operator new(size);
}

template <class T> void GiveBlock(void* p, std::size_t size) noexcept {
    if (size == sizeof(T))
        RecycledBlocks<sizeof(T)>::Give(p);
    else
        ::operator delete(p);
}

} // namespace graphics
