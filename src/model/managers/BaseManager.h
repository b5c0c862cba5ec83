#pragma once

#include <QObject>

#include <memory>
#include <stdexcept>

// Raised when a manager is constructed other than through its getInstance().
class SingletonError : public std::logic_error
{
public:
    SingletonError() : std::logic_error("singleton Exception has occurred") {}
};

// The base of the model singletons: a QObject that only its own class may
// construct. A manager tells what happened by its own Qt signals.
class BaseManager : public QObject
{
    Q_OBJECT
protected:
    // `accessToken` is the address of the class's private token; anything else
    // (a manager built by hand) fails.
    explicit BaseManager(const void *accessToken);
};

// getInstance() / destroyInstance() for a manager class T. T's constructor takes
// `const Token *`, which only this template can supply.
template <typename T>
class ManagerSingleton
{
public:
    class Token
    {
        friend class ManagerSingleton<T>;
        Token() = default;
    };

    static T &getInstance()
    {
        if (!s_instance)
            s_instance = std::make_unique<T>(&s_token);
        return *s_instance;
    }
    static void destroyInstance() { s_instance.reset(); }
    static bool hasInstance() { return s_instance != nullptr; }

private:
    static inline const Token s_token{};
    static inline std::unique_ptr<T> s_instance;
};
