#pragma once

namespace Brantel {

class TypeInfo;

template <class T>
class TypeBuilder;

}  // namespace Brantel

/// Put this line in a class whose description (see describe.h) names private members.
#define DESCRIBED(...) friend void DescribeType(::Brantel::TypeBuilder<__VA_ARGS__>&)
