/*
 * Turns a subject and a body into a mailto link and has the device open it, percent-encoding both
 * texts so that a character such as "&" cannot end a field early.
 */
#include "menus/SendMail.h"

#include "common/Const.h"
#include "platform/device/DeviceServices.h"

void SendMail::SendEmail() {
  Send(m_Subject, m_Body);
}

void SendMail::Send(const std::string& subject, const std::string& body) {
  Platform::DeviceServices::OpenUrl(MailAddress(subject, body));
}

std::string SendMail::MailAddress(std::string_view subject, std::string_view body) {
  return "mailto:" + std::string(Const::FEEDBACK_MAIL) + "?subject=" + Escape(subject) +
         "&body=" + Escape(body);
}

std::string SendMail::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Without the cast, bytes above 127 could be negative where char is signed and index outside
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '*';
    if (plain) {
      out += ch;
    } else if (c == ' ') {
      out += "%20";  // what a form's "+" becomes, so mail apps show a space
    } else {
      // One byte gives two hex digits, high half first: "\r" is 13, so 0 and 13 give "%0D".
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
