/*
 * Answers the sign-up wizard's first step from the facade's own fields, and removes the object
 * outside development builds.
 */
#include "backend/identity/IdentityTestFacade.h"

#include "backend/VTStorage.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Object.h"

namespace Tumbo::Backend {

void IdentityTestFacade::OnCreate() {
    if (!kDevelopmentBuild)
        GetObject().DestroyNow();
}

void IdentityTestFacade::SigninOrCreateUser(const std::string& email,
                                            std::function<void(SigninOrCreateResults)> callback) {
    using enum SigninOrCreateResults;
    // Stored before the callback runs and also when the answer is Error, so the callback can
    // already read the address.
    VTStorage::SetString(kSignupEmailKey, email);
    if (returnErorOnSignin)
        callback(Error);
    else
        callback(email == existingUserName ? EnterPassword : SignUp);
}

} // namespace Tumbo::Backend
