// A library of functions opened with dlopen on first use, its functions found
// by name into a table: every one of them, or the library counts as missing.
#pragma once

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <utility>

namespace pelm {

template <typename Table>
class LibraryLoader {
public:
    // `resolveAll(handle, table)` fills the table and returns nullptr, or the
    // name of the first function the library lacks. `what` is said on stderr
    // when it cannot load ("no sound").
    LibraryLoader(std::string fileName, const char* (*resolveAll)(void*, Table&), const char* what)
        : fileName_(std::move(fileName)), resolveAll_(resolveAll), what_(what) {}

    // UI thread: loads it on the first call.
    const Table* Load() {
        if (tried_) return loaded_.load();
        tried_ = true;
        void* handle = ::dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* error = ::dlerror();
            Say(error != nullptr ? error : fileName_ + " does not load");
            return nullptr;
        }
        Table table{};
        if (const char* missing = resolveAll_(handle, table)) {
            Say(fileName_ + " has no " + missing);
            ::dlclose(handle);
            return nullptr;
        }
        table_ = table;
        loaded_.store(&table_);
        return &table_;
    }

    // Any thread: the table once complete, else nullptr.
    const Table* Loaded() const { return loaded_.load(); }

    // Tests: the next Load opens `fileName`, as if nothing had been tried.
    void Reset(std::string fileName) {
        loaded_.store(nullptr);
        tried_ = false;
        fileName_ = std::move(fileName);
    }

private:
    void Say(const std::string& why) const {
        std::fprintf(stderr, "pelm-balls: %s: %s\n", what_, why.c_str());
        std::fflush(stderr);
    }

    std::string fileName_;
    const char* (*resolveAll_)(void*, Table&);
    const char* what_;
    bool tried_ = false;
    Table table_{};
    std::atomic<const Table*> loaded_{nullptr};
};

// One function into `into`: false, with its name in `missing`, when the
// library lacks it.
template <typename Function>
bool ResolveFunction(void* handle, const char* name, Function& into, const char*& missing) {
    void* address = ::dlsym(handle, name);
    if (address == nullptr) {
        missing = name;
        return false;
    }
    into = reinterpret_cast<Function>(address);
    return true;
}

}  // namespace pelm
