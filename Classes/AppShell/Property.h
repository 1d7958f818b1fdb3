#pragma once

#include <utility>

/// A plain field `Name_` with `getName` and `setName`. An initial value may follow; what comes after it is private.
#define PROPERTY(Type, Name)                                                                                           \
public:                                                                                                                \
    const Type& get##Name() const                                                                                      \
    {                                                                                                                  \
        return Name##_;                                                                                                \
    }                                                                                                                  \
    void set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        Name##_ = std::move(value);                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type Name##_
