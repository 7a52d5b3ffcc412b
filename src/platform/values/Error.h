#pragma once

/// Something went wrong. The message is in Portuguese, fit to show.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString messageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

/// A rule says no. The action ends, its transaction rolls back, and the user reads exactly this message.
class Refusal : public Error {
public:
    enum Icon { error, information };

    explicit Refusal(const QString& message, Icon icon = error, std::function<void()> afterwards = {})
        : Error(message), icon(icon), afterwards(std::move(afterwards))
    {
    }

    Icon icon;
    /// Runs once the message has been read, typically to put the focus on the field at fault.
    std::function<void()> afterwards;
};

/// The user said no. The action ends without a message.
class Cancelled : public Refusal {
public:
    Cancelled() : Refusal({}) {}
};

inline void require(bool condition, const QString& message, Refusal::Icon icon = Refusal::error)
{
    if (!condition)
        throw Refusal(message, icon);
}
