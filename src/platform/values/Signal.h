#pragma once

/// A notification between plain classes. Listeners are called in order, and what one throws reaches the sender.
template <class... Arguments>
class Signal {
public:
    void listen(std::function<void(Arguments...)> listener) { listeners.push_back(std::move(listener)); }

    void operator()(Arguments... arguments) const
    {
        for (const auto& listener : std::vector(listeners))
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners;
};
