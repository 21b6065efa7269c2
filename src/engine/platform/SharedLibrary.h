// A library that is opened while the program runs, instead of being linked, and whose functions are looked
// up by name. It is never closed: what it made, or a thread that it started, may outlive any owner of it.
#pragma once

namespace zezavedi {

class SharedLibrary {
public:
    /// Throws `std::runtime_error`, with the loader's reason, when the file cannot be opened.
    explicit SharedLibrary(const char* file);

    /// Sets `function` to the library's function of that name, or throws as the constructor does.
    template <class Function>
    void operator()(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Find(name));
    }

private:
    void* Find(const char* name) const;

    void* _library;
};

}  // namespace zezavedi
