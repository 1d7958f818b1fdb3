#include "Server/Server.h"

#include "Server/Api.h"
#include "Server/Archives.h"
#include "Server/Pictures.h"

#include <httplib.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace sim {
namespace {

using Seconds = std::chrono::duration<double>;
using httplib::Request;
using httplib::Response;

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* Html = "text/html; charset=utf-8";
constexpr size_t MaxFormBytes = 8192;
constexpr size_t RememberedRequests = 1000;
constexpr size_t SlowPieces = 20;
constexpr size_t ChunkBytes = 1000;
constexpr Seconds LongestHang{3600};

struct Answer {
    int status = 200;
    std::string type;
    std::string body;
    /// Where a redirect leads.
    std::string location;
};

Answer errorPage(int status)
{
    return {status, Html, "<h1>Error " + std::to_string(status) + "</h1>"};
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

Answer fileAnswer(const std::filesystem::path& folder, const std::filesystem::path& name)
{
    const bool leavesFolder = name.is_absolute() || std::ranges::count(name, std::filesystem::path("..")) > 0;
    const auto body = leavesFolder ? std::nullopt : readFile(folder / name);
    if (!body)
        return errorPage(404);
    const auto extension = name.extension();
    return {200, extension == ".html" ? Html : extension == ".png" ? "image/png" : "application/octet-stream", *body};
}

/// The picture that a fault answers with; empty for a fault of another kind.
std::string hostilePicture(Fault::Kind kind)
{
    switch (kind) {
    case Fault::Kind::LargeJpeg: return largeJpeg();
    case Fault::Kind::LargePng: return largePng();
    case Fault::Kind::ManyScans: return manyScansJpeg();
    case Fault::Kind::BrokenPng: return brokenPng();
    default: return {};
    }
}

} // namespace

class Server::Site {
public:
    explicit Site(ServerOptions options) : options_(std::move(options)) { start(); }
    ~Site() { stop(); }

    std::string url() const { return "http://" + std::string(Loopback) + ":" + std::to_string(options_.port); }

    void start()
    {
        if (http_)
            return;
        auto http = std::make_unique<httplib::Server>();
        configure(*http);
        if (options_.port == 0)
            options_.port = http->bind_to_any_port(Loopback);
        else if (!http->bind_to_port(Loopback, options_.port))
            throw std::runtime_error("port " + std::to_string(options_.port) + " cannot be used");
        if (options_.port < 0)
            throw std::runtime_error("no loopback port is free");

        http_ = std::move(http);
        thread_ = std::thread([this] { http_->listen_after_bind(); });
        // A stop before this point would be lost.
        while (!http_->is_running())
            std::this_thread::yield();
    }

    void stop()
    {
        if (!http_)
            return;
        http_->stop();
        setFault({});
        thread_.join();
        http_.reset();
    }

    void setFault(Fault fault)
    {
        // Made now, and once, so that its answer does not keep a client waiting past its time for silence.
        if (fault.kind == Fault::Kind::LargePng)
            largePng();
        const std::scoped_lock lock(mutex_);
        fault_ = std::move(fault);
        ++faultNumber_;
        faultChanged_.notify_all();
    }

    std::vector<std::string> takeRequests()
    {
        const std::scoped_lock lock(mutex_);
        const auto taken = std::exchange(requests_, {});
        return {taken.begin(), taken.end()};
    }

private:
    void configure(httplib::Server& http)
    {
        // The library's default would let a second server share the port unnoticed.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.set_tcp_nodelay(true).set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        http.set_payload_max_length(MaxFormBytes);

        const auto route = [this](Answer (Site::*answer)(const Request&) const) {
            return [this, answer](const Request& request, Response& response) {
                send((this->*answer)(request), request, response);
            };
        };
        http.Post("/", route(&Site::form));
        http.Get("/upload/(.+)", route(&Site::upload));
        http.Get("/moved/(.+)", [this](const Request& request, Response& response) {
            send({302, "text/plain", "moved", "/upload/" + request.matches[1].str()}, request, response);
        });
        http.Get(R"(/TrundorVersion/(\w+))", route(&Site::webPage));
    }

    Answer form(const Request& request) const
    {
        const ApiContext context{readFile(options_.content / "catalogue.json").value_or(""), options_.signingWord,
                                 url()};
        return {200, "application/json", answerForm({request.params.begin(), request.params.end()}, context)};
    }

    Answer upload(const Request& request) const
    {
        return fileAnswer(options_.content / "upload", request.matches[1].str());
    }

    Answer webPage(const Request& request) const
    {
        const auto page = [&](const std::string& language) {
            return fileAnswer(options_.content / "pages", request.matches[1].str() + "." + language + ".html");
        };
        const Answer translated = page(request.get_param_value("language"));
        return translated.status == 200 ? translated : page("en");
    }

    /// Notes the request; returns the fault that hits it, and that fault's number.
    std::pair<Fault, int> admit(const Request& request)
    {
        const std::string line = request.method + " " + (request.method == "POST" ? request.body : request.target);
        const std::scoped_lock lock(mutex_);
        requests_.push_back(line);
        if (requests_.size() > RememberedRequests)
            requests_.pop_front();
        return {line.find(fault_.match) == std::string::npos ? Fault{} : fault_, faultNumber_};
    }

    /// Ends early once that fault has been replaced.
    void pause(Seconds duration, int faultNumber)
    {
        std::unique_lock lock(mutex_);
        faultChanged_.wait_for(lock, duration, [&] { return faultNumber_ != faultNumber; });
    }

    void send(Answer answer, const Request& request, Response& response)
    {
        const auto [fault, number] = admit(request);
        if (fault.kind == Fault::Kind::Hang)
            pause(LongestHang, number);
        else if (fault.kind == Fault::Kind::Fail)
            answer = errorPage(static_cast<int>(fault.amount));
        else if (fault.kind == Fault::Kind::Garbage)
            answer.body = "{\"info\":\xFF\xFE<garbage>";
        else if (fault.kind == Fault::Kind::Escape)
            answer.body = escapingArchive();
        else if (fault.kind == Fault::Kind::DamagedPictures)
            answer.body = withDamagedPictures(std::move(answer.body));
        else if (fault.kind == Fault::Kind::GrownEntry)
            answer.body = withGrownEntry(std::move(answer.body));
        else if (fault.kind == Fault::Kind::Bzip2Entry)
            answer.body = withBzip2Entry(std::move(answer.body));
        else if (fault.kind == Fault::Kind::ShortCount)
            answer.body = withCountChanged(std::move(answer.body), -static_cast<int>(fault.amount));
        else if (fault.kind == Fault::Kind::ThumbnailFirst)
            answer.body = withThumbnailFirst(std::move(answer.body), static_cast<int>(fault.amount));
        else if (fault.kind == Fault::Kind::Empty)
            answer = {200, answer.type, ""};
        else if (std::string picture = hostilePicture(fault.kind); !picture.empty())
            answer.body = std::move(picture);

        response.status = answer.status;
        // Its few bytes come in chunks, so that a client which judged a body by the framing of the first answer would
        // take an unsized one behind it as whole.
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
            return response.set_chunked_content_provider(
                answer.type, provideChunked(std::move(answer.body), {Fault::Kind::Chunked}));
        }
        if (fault.kind == Fault::Kind::CutUnsized && answer.status == 200)
            return response.set_content_provider(answer.type, provideUnsized(std::move(answer.body), fault.amount));
        if ((fault.kind == Fault::Kind::Chunked || fault.kind == Fault::Kind::CutChunked) && answer.status == 200)
            return response.set_chunked_content_provider(answer.type, provideChunked(std::move(answer.body), fault));
        if (answer.body.empty())
            return;
        // Unlike a plain body, a provided one is never compressed, so a cut lands where it was asked for.
        const size_t size = answer.body.size();
        response.set_content_provider(size, answer.type, provide(std::move(answer.body), fault, number));
    }

    /// Without a length the answer says that the connection closes, and its close ends the body.
    static httplib::ContentProviderWithoutLength provideUnsized(std::string body, double percent)
    {
        const auto kept = std::min(body.size() - std::min<size_t>(body.size(), 1),
                                   static_cast<size_t>(static_cast<double>(body.size()) * percent / 100));
        body.resize(kept);
        return [body = std::move(body)](size_t offset, httplib::DataSink& sink) {
            if (offset < body.size())
                return sink.write(body.data() + offset, body.size() - offset);
            sink.done();
            return true;
        };
    }

    /// A cut one closes the connection in place of the last chunk, which has no bytes and ends a whole body.
    static httplib::ContentProviderWithoutLength provideChunked(std::string body, const Fault& fault)
    {
        const bool isCut = fault.kind == Fault::Kind::CutChunked;
        const size_t end = isCut ? std::min(body.size() - std::min<size_t>(body.size(), 1),
                                            static_cast<size_t>(static_cast<double>(body.size()) * fault.amount / 100))
                                 : body.size();
        return [body = std::move(body), end, isCut](size_t offset, httplib::DataSink& sink) {
            if (offset < end)
                return sink.write(body.data() + offset, std::min(ChunkBytes, end - offset));
            if (isCut)
                return false;
            sink.done();
            return true;
        };
    }

    httplib::ContentProvider provide(std::string body, const Fault& fault, int faultNumber)
    {
        return [this, body = std::move(body), fault, faultNumber](size_t offset, size_t length,
                                                                  httplib::DataSink& sink) {
            if (offset >= body.size())
                return false;
            length = std::min(length, body.size() - offset);
            if (fault.kind == Fault::Kind::Cut) {
                length = std::min(length - 1, static_cast<size_t>(static_cast<double>(length) * fault.amount / 100));
            } else if (fault.kind == Fault::Kind::Slow) {
                // The first piece goes at once, so that a download is seen to start however busy the machine is.
                if (offset > 0)
                    pause(Seconds(fault.amount) / SlowPieces, faultNumber);
                length = std::min(length, body.size() / SlowPieces + 1);
            }
            return sink.write(body.data() + offset, length) && fault.kind != Fault::Kind::Cut;
        };
    }

    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable faultChanged_;
    Fault fault_;
    int faultNumber_ = 0;
    std::deque<std::string> requests_;
};

std::filesystem::path demoContentFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/tumbix-server";
}

std::string defaultSigningWord()
{
    const char* word = std::getenv("TUMBIX_SIGNING_WORD");
    return word ? word : TUMBIX_SIGNING_WORD;
}

Server::Server(ServerOptions options) : site_(std::make_unique<Site>(std::move(options))) {}

Server::~Server() = default;

std::string Server::url() const
{
    return site_->url();
}

void Server::setFault(Fault fault)
{
    site_->setFault(std::move(fault));
}

void Server::goDown()
{
    site_->stop();
}

void Server::comeUp()
{
    site_->start();
}

std::vector<std::string> Server::takeRequests()
{
    return site_->takeRequests();
}

} // namespace sim
