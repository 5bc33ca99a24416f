#pragma once

// Included by DiContainer.h once the container is complete.

#include <memory>

namespace engine {

/// The statement Decorate<I>() starts: With<D>() makes every consumer of I receive a D built as
/// D(inner I, constructor dependencies...). Later decorators wrap earlier ones.
template <typename I>
class DecoratorBinder {
public:
    explicit DecoratorBinder(DiContainer& container) : m_container(container) {}

    template <typename D>
    void With() {
        static_assert(std::is_base_of_v<I, D>,
                      "With<D>: the decorator must implement the decorated contract");
        m_container.AddDecorator(
            typeid(I),
            [](DiContainer& container, const std::shared_ptr<void>& inner) -> std::shared_ptr<void> {
                std::shared_ptr<I> decorator = container.Instantiate<D>(std::static_pointer_cast<I>(inner));
                return std::static_pointer_cast<void>(decorator);
            });
    }

private:
    DiContainer& m_container;
};

} // namespace engine
