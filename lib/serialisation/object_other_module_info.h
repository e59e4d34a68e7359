#pragma once

#include <string>

namespace Wyx::Plugin {

// The record of an extra module on an object: which library and type to add when reading it.
struct ObjectOtherModuleInfo {
    std::string AssemblyInfo;
    std::string TypeAssembly;

    template <class V>
    void Visit(V& v) {
        v("AssemblyInfo", AssemblyInfo);
        v("TypeAssembly", TypeAssembly);
    }
};

}  // namespace Wyx::Plugin
