#pragma once

#include <map>
#include <string>

namespace sim {

using Form = std::map<std::string, std::string>;

/// What the API answers from.
struct ApiContext {
    /// The text of "catalogue.json".
    std::string catalogue;
    std::string signingWord;
    /// The scheme and host under which the client reached the server.
    std::string origin;
};

/// The JSON answer to a posted form (docs/server.md). A refusal is an answer too, with an "error" other than 0.
std::string answerForm(const Form& form, const ApiContext& context);

} // namespace sim
