#pragma once
// The service that deletes the saved progress, where a scene offers it: the base deletes nothing and says
// so; a scene's own service (the game's menu) derives from it and stands in for it.

#include "toolkit/core/singleton/MonoSingleton.hpp"

namespace Brambleton::Tools {

class DeleteSave : public MonoSingleton<DeleteSave> {
public:
    // Whether this scene can delete the progress; the delete-save controls show only when it can.
    virtual bool CanDeleteSave() const { return false; }
    virtual void Delete() {}

protected:
    // Registers as the DeleteSave service whatever the derived type, so DeleteSave::Instance() finds it.
    void Start() override;
};

} // namespace Brambleton::Tools
