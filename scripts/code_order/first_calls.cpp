// Preloaded into a program (LD_PRELOAD), writes the name of each of its functions that runs, in the order of their
// first calls, to $FIRST_CALLS_OUT.PID as the process ends. Each function's first byte is a one-time breakpoint: the
// first call traps once, puts the byte back and notes the function, so that the program runs at its own speed after
// that. Only the program's own code is traced, not its libraries'. See scripts/code-order.

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kBreakpoint = 0xCC;

enum class Mark : unsigned char { None, Planted, Taken };

struct Function {
    uintptr_t address;
    const char* name;
};

uintptr_t codeStart = 0;
uintptr_t codeEnd = 0;
// By byte of the code: the breakpoint's state, and the byte that it covers.
std::atomic<Mark>* marks = nullptr;
unsigned char* covered = nullptr;
// The functions by address, and their indices in the order of first calls.
Function* functions = nullptr;
size_t functionCount = 0;
uint32_t* calls = nullptr;
std::atomic<size_t> callCount{0};
char outputPrefix[512];

size_t FunctionAt(uintptr_t address) {
    size_t low = 0;
    size_t high = functionCount;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (functions[middle].address < address) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

void OnTrap(int, siginfo_t*, void* context) {
    auto* machine = static_cast<ucontext_t*>(context);
    const uintptr_t address = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_RIP]) - 1;
    if (address < codeStart || address >= codeEnd) {
        signal(SIGTRAP, SIG_DFL);
        return;
    }
    const size_t at = address - codeStart;
    Mark expected = Mark::Planted;
    if (marks[at].compare_exchange_strong(expected, Mark::Taken)) {
        *reinterpret_cast<volatile unsigned char*>(address) = covered[at];
        calls[callCount.fetch_add(1)] = static_cast<uint32_t>(FunctionAt(address));
    } else if (expected != Mark::Taken) {
        signal(SIGTRAP, SIG_DFL);
        return;
    }
    // Another thread may have put the byte back between this one's trap and here: either way, run it again.
    machine->uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(address);
}

void Write() {
    if (!calls) return;
    char name[600];
    std::snprintf(name, sizeof name, "%s.%d", outputPrefix, getpid());
    std::FILE* file = std::fopen(name, "w");
    if (!file) return;
    const size_t count = callCount.load();
    for (size_t call = 0; call < count; ++call)
        std::fprintf(file, "%s\n", functions[calls[call]].name);
    std::fclose(file);
    calls = nullptr;
}

int FindProgram(dl_phdr_info* info, size_t, void* base) {
    *static_cast<uintptr_t*>(base) = info->dlpi_addr;  // The first is the program itself.
    return 1;
}

/// The program's functions with a size, from its symbol table, at their addresses in this process.
bool ReadFunctions(uintptr_t base) {
    const int descriptor = open("/proc/self/exe", O_RDONLY);
    struct stat facts{};
    if (descriptor < 0 || fstat(descriptor, &facts) != 0) return false;
    void* mapped = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (mapped == MAP_FAILED) return false;
    const auto* bytes = static_cast<const unsigned char*>(mapped);
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes);
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes + header->e_shoff);
    for (int section = 0; section < header->e_shnum; ++section) {
        if (sections[section].sh_type != SHT_SYMTAB) continue;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(bytes + sections[section].sh_offset);
        const size_t count = sections[section].sh_size / sizeof(Elf64_Sym);
        const char* names = reinterpret_cast<const char*>(bytes + sections[sections[section].sh_link].sh_offset);
        functions = static_cast<Function*>(std::calloc(count, sizeof(Function)));
        for (size_t symbol = 0; symbol < count; ++symbol) {
            const Elf64_Sym& entry = symbols[symbol];
            if (ELF64_ST_TYPE(entry.st_info) != STT_FUNC || entry.st_size == 0 || entry.st_shndx == SHN_UNDEF) continue;
            const uintptr_t address = base + entry.st_value;
            if (address < codeStart || address >= codeEnd) continue;
            functions[functionCount++] = Function{address, names + entry.st_name};
        }
    }
    std::qsort(functions, functionCount, sizeof(Function), [](const void* left, const void* right) {
        const uintptr_t a = static_cast<const Function*>(left)->address;
        const uintptr_t b = static_cast<const Function*>(right)->address;
        return a < b ? -1 : a > b ? 1 : 0;
    });
    return functionCount > 0;
}

/// The program's executable mapping.
bool FindCode() {
    char program[512];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) return false;
    program[length] = 0;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return false;
    char line[1024];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0;
        unsigned long end = 0;
        char rights[8] = "";
        char path[600] = "";
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %599s", &start, &end, rights, path) == 4 &&
            std::strcmp(path, program) == 0 && rights[2] == 'x') {
            codeStart = start;
            codeEnd = end;
        }
    }
    std::fclose(maps);
    return codeStart != 0;
}

__attribute__((constructor)) void Start() {
    const char* output = std::getenv("FIRST_CALLS_OUT");
    if (!output || !*output) return;
    std::strncpy(outputPrefix, output, sizeof outputPrefix - 1);
    uintptr_t base = 0;
    dl_iterate_phdr(FindProgram, &base);
    if (!FindCode() || !ReadFunctions(base)) return;
    const size_t length = codeEnd - codeStart;
    marks = static_cast<std::atomic<Mark>*>(std::calloc(length, sizeof(std::atomic<Mark>)));
    covered = static_cast<unsigned char*>(std::calloc(length, 1));
    calls = static_cast<uint32_t*>(std::calloc(functionCount, sizeof(uint32_t)));
    struct sigaction action{};
    action.sa_sigaction = OnTrap;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_RESTART;
    sigaction(SIGTRAP, &action, nullptr);
    std::atexit(Write);
    if (mprotect(reinterpret_cast<void*>(codeStart), length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0) return;
    for (size_t function = 0; function < functionCount; ++function) {
        const size_t at = functions[function].address - codeStart;
        if (marks[at].load() != Mark::None) continue;  // An alias of one already planted.
        auto* byte = reinterpret_cast<unsigned char*>(functions[function].address);
        covered[at] = *byte;
        marks[at].store(Mark::Planted);
        *byte = kBreakpoint;
    }
}

}  // namespace

/// A process that ends without unwinding (as the benchmark's boots and its exit at a chosen frame do) writes too.
extern "C" void _exit(int status) {
    static auto* real = reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "_exit"));
    Write();
    real(status);
    __builtin_unreachable();
}
