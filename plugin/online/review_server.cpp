/*
 * Builds the addresses of the review server's queries, has IParseUrlService fetch them and turns
 * the JSON into plain structs. Login, the project list and the catalog first deal with a failed
 * fetch and a null reply, then hand the JSON to a Read function, which picks it apart with the
 * small readers at the top. Login builds its address from its parameters and returns the new
 * session without storing it; the other queries take address and token from the session that
 * CAppStartDataTool holds.
 */
#include "plugin/online/review_server.h"

#include "host/business/online/parse_url_service.h"
#include "host/toolkit/paths.h"
#include "plugin/projects/project_list.h"

#include <QUrl>

#include <nlohmann/json.hpp>

using nlohmann::json;
using toolkit::Failure;
using toolkit::Result;

// The readers below let the JSON library throw at a value of the wrong type; each query catches that once.
namespace review_server {
namespace {

const Failure kUnreadable{u"数据解析错误！"_s};

// A missing key and a JSON null look alike to the caller. On a value that is no object, find gives
// end(), so this does not throw there and can be used outside a try block.
const json& Member(const json& object, const std::string& key)
{
    static const json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

CString Text(const json& object, const char* key)
{
    return CString::fromStdString(object.at(key).get<std::string>());
}

// Missing or null gives an empty string, but a value of another type, such as a number, still
// throws.
CString OptionalText(const json& object, const char* key)
{
    return Member(object, key).is_null() ? CString() : Text(object, key);
}

// Returns a reference into the reply, not a copy, so the reply must outlive its use. Throws when
// the value is no array.
const json::array_t& Array(const json& value)
{
    return value.get_ref<const json::array_t&>();
}

const json::array_t& OptionalArray(const json& object, const std::string& key)
{
    static const json::array_t none;
    return Member(object, key).is_null() ? none : Array(object.at(key));
}

// The parameters are appended as they stand, so callers must bring the leading "&" and pass values
// through QueryValue.
CString SessionQuery(const CString& method, const CString& parameters = {})
{
    const LoginSession session = CAppStartDataTool::Instance().GetSession();
    return session.serverAddr + CAppStartDataTool::GetAppStartBaseUrl() + u"method="_s + method + u"&token="_s +
           QueryValue(session.token) + parameters;
}

// With XR, the elements {}, A, B without an id, and C give A position 1 and C position 3: the
// empty one takes no number, B takes 2 and is dropped. With KQ the missing id throws instead and
// ends the reading of the whole reply.
std::vector<ServerProject> ReadProjects(ServerDialect dialect, const json& solution)
{
    const bool isKQ = dialect == ServerDialect::KQ;
    std::vector<ServerProject> projects;
    int position = 0;
    for (const json& element : OptionalArray(solution, isKQ ? "singleProjects" : "projects")) {
        // A refused name is passed over like an empty element, without a number. A missing key, or a name that is no
        // text, still takes one; with XR that project alone is passed over.
        const bool hasTextName = Member(element, "name").is_string();
        if (element.empty() || (hasTextName && !toolkit::IsPlainName(Text(element, "name"))))
            continue;
        ++position;
        if (!isKQ && !(hasTextName && element.contains("prjType") && element.contains("id")))
            continue;
        CString type = Text(element, isKQ ? "type" : "prjType");
        // With XR, whatever is not the one substation text becomes an overhead line; KQ's text is
        // kept as it came.
        if (!isKQ)
            type = type == u"变电" ? project_type::kNewSubstation : project_type::kOverheadLine;
        projects.push_back({position, Text(element, "name"), Text(element, "id"), type});
    }
    return projects;
}

std::span<const json> SolutionElements(ServerDialect dialect, const json& reply)
{
    const json& content = reply.at("content");
    if (dialect == ServerDialect::XR)
        return Array(content);
    const std::span<const json> result = OptionalArray(content, "result");
    // The total is clamped to what the array holds, because first() must not be asked for more.
    // With five elements, a total of 2 gives two, 9 gives five and -1 gives none. A missing total
    // throws.
    return result.first(size_t(std::clamp<double>(content.at("total").get<double>(), 0, double(result.size()))));
}

// Fills the caller's vector instead of returning one, so that the solutions read before an
// exception survive it. Here passed-over elements do take a position, unlike refused names in
// ReadProjects.
void ReadSolutions(ServerDialect dialect, const json& reply, std::vector<ServerSolution>& solutions)
{
    int position = 0;
    for (const json& element : SolutionElements(dialect, reply)) {
        ++position;
        if (element.empty() || !toolkit::IsPlainName(Text(element, "name")))
            continue;
        ServerSolution solution{.position = position};
        solution.name = Text(element, "name");
        solution.id = Text(element, "id");
        solution.version = OptionalText(element, "version");
        solution.specialities = OptionalText(element, dialect == ServerDialect::KQ ? "reviewSpecias" : "spec");
        solution.projects = ReadProjects(dialect, element);
        solutions.push_back(std::move(solution));
    }
}

std::vector<ServerFile> ReadCatalog(ServerDialect dialect, const json& reply, const CString& entryId)
{
    const bool isKQ = dialect == ServerDialect::KQ;
    std::vector<ServerFile> files;
    // KQ keys the content by entry id, and XR's content is the array itself. If that array is
    // missing or null, the list is empty and no error arises.
    for (const json& element :
         isKQ ? OptionalArray(reply.at("content"), entryId.toStdString()) : OptionalArray(reply, "content")) {
        const CString professions = isKQ ? OptionalText(element, "professions") : CString();
        for (const json& file : OptionalArray(element, "files"))
            if (const CString name = OptionalText(file, isKQ ? "filename" : "name");
                toolkit::IsPlainName(name) && file.contains("id"))
                files.push_back({toolkit::VisibleName(name), Text(file, "id"), professions});
    }
    return files;
}

// The session arrives with address and user name filled in, and gains token and user id here. A
// missing or non-boolean "success" throws, which Login reports as unreadable.
Result<LoginSession> ReadLogin(const json& reply, LoginSession session)
{
    if (!reply.at("success").get<bool>()) {
        const CString error = Text(reply, "error");
        if (error.contains(u"不存在或密码"))
            return Failure{u"用户名“%1”不存在或密码错误。"_s.arg(session.userName)};
        return Failure{error.isEmpty() ? u"登录失败！"_s : error.left(1000)};
    }
    session.token = Text(reply.at("content"), "token");
    session.userId = Text(reply.at("content"), "userId");
    return session;
}

} // namespace

CString CompleteAddress(const CString& typed)
{
    const bool hasScheme = typed.startsWith(u"http://") || typed.startsWith(u"https://");
    return toolkit::WithSeparator(hasScheme ? typed : u"http://"_s + typed);
}

CString QueryValue(const CString& text)
{
    // The encoded text is pure ASCII, so Latin-1 loses nothing: "a&b" becomes "a%26b" and cannot
    // start a new parameter.
    return CString::fromLatin1(QUrl::toPercentEncoding(text));
}

Result<LoginSession> Login(const CString& address, const CString& user, const CString& password)
{
    const Result<json> reply =
        IParseUrlService::Get().Fetch(address + CAppStartDataTool::GetAppStartBaseUrl() + u"method=login&user="_s +
                                      QueryValue(user) + u"&pass="_s + QueryValue(password));
    if (!reply)
        return Failure{u"连接服务器失败！"_s};
    if (reply->is_null())
        return Failure{};
    try {
        return ReadLogin(*reply, {.serverAddr = address, .userName = user});
    } catch (const json::exception&) {
        return kUnreadable;
    }
}

Result<ServerProjectList> FetchProjectList(ServerDialect dialect)
{
    const Result<json> reply = IParseUrlService::Get().Fetch(SessionQuery(u"getprj"_s));
    if (!reply || reply->is_null())
        return Failure{(reply ? u"服务器的应答无法识别"_s : reply.Reason()) + u",获取数据失败！"_s};

    // Just an explicit false counts as a refusal; a reply without "success" is complete.
    // FetchCatalog is stricter and wants an explicit true.
    ServerProjectList list{.complete = Member(*reply, "success") != false};
    try {
        ReadSolutions(dialect, *reply, list.solutions);
    } catch (const json::exception&) {
        // What was read up to the exception stays in the list, and the flag tells the caller that
        // absence from it proves nothing.
        list.complete = false;
    }
    return list;
}

Result<std::vector<ServerFile>> FetchCatalog(ServerDialect dialect, const CString& entryId)
{
    const Result<json> reply =
        IParseUrlService::Get().Fetch(SessionQuery(u"getcatalogs"_s, u"&mainids="_s + QueryValue(entryId)));
    if (!reply)
        return reply.Error();
    if (reply->is_null())
        return Failure{u"服务器的应答无法识别"_s};
    if (Member(*reply, "success") != true)
        return Failure{u"服务器未提供文件目录"_s};
    try {
        return ReadCatalog(dialect, *reply, entryId);
    } catch (const json::exception&) {
        return kUnreadable;
    }
}

toolkit::Status DownloadFile(const CString& fileId, const CString& path)
{
    return IParseUrlService::Get().Download(SessionQuery(u"downloadfile"_s, u"&fileid="_s + QueryValue(fileId)), path);
}

} // namespace review_server
