#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A string usable as a template argument, so dependency ids are part of a class's declaration.
template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    constexpr std::string_view View() const { return {value, N - 1}; }
};

/// One dependency: a service of type T bound under the id; an optional one is null when unbound,
/// without an error. The value passed on is std::shared_ptr<T>.
template <typename T, FixedString Id = "", bool Optional = false>
struct Dep {
    using Type = T;
    using Value = std::shared_ptr<T>;
    static constexpr std::string_view id = Id.View();
    static constexpr bool optional = Optional;
    static constexpr bool all = false;
};

template <typename T, FixedString Id = "">
using OptionalDep = Dep<T, Id, true>;

/// Every service bound as T under the id, in binding order (possibly none): std::vector<std::shared_ptr<T>>.
template <typename T, FixedString Id = "">
struct AllOf {
    using Type = T;
    using Value = std::vector<std::shared_ptr<T>>;
    static constexpr std::string_view id = Id.View();
    static constexpr bool optional = true;
    static constexpr bool all = true;
};

/// The list of dependencies a class takes, in parameter order. A class declares
///   using ConstructorDeps = engine::Deps<...>;  // passed after the runtime arguments of its constructor
///   using InjectDeps = engine::Deps<...>;       // passed to its Inject(...) method, run once after
///   construction
template <typename... D>
struct Deps {};

template <typename T>
concept HasConstructorDeps = requires {
    typename T::ConstructorDeps;
};

template <typename T>
concept HasInjectDeps = requires {
    typename T::InjectDeps;
};

} // namespace engine
