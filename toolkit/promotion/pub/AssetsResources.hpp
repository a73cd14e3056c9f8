#pragma once
// Loose files an entry of the package panel needs (its video, say): fetched from the package server into
// the package cache, again when its package changed.

#include "engine/data/Event.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <vector>

namespace Brambleton::TovelPub {

class AssetsResources : public Engine::Component {
public:
    // Plain file names on the server, beside the packages.
    std::vector<std::string> files;
    // The server's base address, ending in "/".
    std::string link;
    Engine::Event<> onReload;
    Engine::Event<> onLoad;
    bool loaded = false;
    bool mustRedownload = true;
    bool started = false;

    const std::vector<std::string>& Files() const { return files; }
    void Link(const std::string& address) { link = address; }
    // True: fetch the files again; false: use the cached ones.
    void VersionDifference(bool differs);

    virtual void Redownload();
    virtual void Load();

protected:
    void OnEnable() override;

private:
    Engine::Routine Download();
};

} // namespace Brambleton::TovelPub
