/* first_window PROGRAM [ARGS...]: starts PROGRAM and prints the seconds from its start
 * to the moment the X server maps its first top-level window (a window the program
 * shows; menus and tooltips, which bypass the window manager, do not count), and the
 * processor seconds its threads used until then, then ends the program. Run it on a display of its own (Xvfb), where no other program maps
 * windows. Exit status 1 when the program ends or takes 60 s without showing a window. */
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Processor time of every thread of `pid` so far (the first field of each
 * /proc/PID/task/TID/schedstat, in nanoseconds). */
static double cpuSeconds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  if (!tasks) return -1;
  double total = 0;
  struct dirent* t;
  while ((t = readdir(tasks)) != NULL) {
    if (t->d_name[0] == '.') continue;
    char stat[128];
    snprintf(stat, sizeof stat, "/proc/%d/task/%s/schedstat", (int)pid, t->d_name);
    FILE* f = fopen(stat, "r");
    if (!f) continue;
    unsigned long long ns = 0;
    if (fscanf(f, "%llu", &ns) == 1) total += (double)ns / 1e9;
    fclose(f);
  }
  closedir(tasks);
  return total;
}

static void end(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_window PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "first_window: cannot open the display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  const int fd = ConnectionNumber(display);
  while (seconds() - start < 60) {
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) {
        const double wall = seconds() - start;
        kill(pid, SIGSTOP);
        printf("%.6f %.6f\n", wall, cpuSeconds(pid));
        end(pid);
        return 0;
      }
    }
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      fprintf(stderr, "first_window: %s ended without showing a window\n", argv[1]);
      return 1;
    }
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(fd, &ready);
    struct timeval wait = {0, 20000};
    select(fd + 1, &ready, NULL, NULL, &wait);
  }
  fprintf(stderr, "first_window: no window of %s within 60 s\n", argv[1]);
  end(pid);
  return 1;
}
