// Starts a generated program in this process and prints the component tree of its first window,
// one line per item, for the tests to compare with the project:
//   window|<class>|<title>
//   menu|<menu label>            item|<menu label>|<item label>|<shortcut key code or 0>
//   component|<class>|<name>|<x>,<y>,<width>,<height>|<label or text>|<kind of a drawn control>
// Usage: ComponentTree CLASS [applet]. The program is an application whose main method opens the
// window, or with "applet" an applet that is put into a frame of its own and initialised.
import java.awt.*;
import java.lang.reflect.Method;

public class ComponentTree {
    public static void main(String[] args) throws Exception {
        Class<?> program = Class.forName(args[0]);
        Window window;
        if (args.length > 1 && args[1].equals("applet")) {
            Frame frame = new Frame("applet");
            Component applet = (Component) program.getDeclaredConstructor().newInstance();
            frame.add(applet);
            program.getMethod("init").invoke(applet);
            frame.setSize(400, 300);
            frame.setVisible(true);
            window = frame;
        } else {
            program.getMethod("main", String[].class).invoke(null, (Object) new String[0]);
            window = waitForWindow();
        }
        if (window == null) {
            System.out.println("error|no window appeared");
            System.exit(1);
        }
        final Window shown = window;
        EventQueue.invokeAndWait(new Runnable() {
            public void run() {
                print(shown);
            }
        });
        System.out.flush();
        System.exit(0);
    }

    static Window waitForWindow() throws InterruptedException {
        for (int i = 0; i < 200; i++) {
            for (Frame frame : Frame.getFrames()) {
                if (frame.isShowing()) {
                    return frame;
                }
            }
            Thread.sleep(50);
        }
        return null;
    }

    static void print(Window window) {
        String title = window instanceof Frame ? ((Frame) window).getTitle()
                                               : ((Dialog) window).getTitle();
        System.out.println("window|" + window.getClass().getName() + "|" + title);
        if (window instanceof Frame && ((Frame) window).getMenuBar() != null) {
            MenuBar bar = ((Frame) window).getMenuBar();
            for (int i = 0; i < bar.getMenuCount(); i++) {
                printMenu(bar.getMenu(i));
            }
        }
        printChildren(window);
    }

    static void printMenu(Menu menu) {
        System.out.println("menu|" + menu.getLabel());
        for (int i = 0; i < menu.getItemCount(); i++) {
            MenuItem item = menu.getItem(i);
            if (item instanceof Menu) {
                printMenu((Menu) item);
                continue;
            }
            MenuShortcut shortcut = item.getShortcut();
            System.out.println("item|" + menu.getLabel() + "|" + item.getLabel() + "|"
                               + (shortcut != null ? shortcut.getKey() : 0));
        }
    }

    static void printChildren(Container container) {
        for (Component child : container.getComponents()) {
            Rectangle b = child.getBounds();
            System.out.println("component|" + child.getClass().getName() + "|" + child.getName()
                               + "|" + b.x + "," + b.y + "," + b.width + "," + b.height + "|"
                               + text(child, "getLabel", "getText") + "|" + text(child, "getKind"));
            if (child instanceof Container) {
                printChildren((Container) child);
            }
        }
    }

    // The first of the named methods that the component has, called; empty when it has none.
    static String text(Component component, String... names) {
        for (String name : names) {
            try {
                Method method = component.getClass().getMethod(name);
                Object value = method.invoke(component);
                return value == null ? "" : value.toString();
            } catch (ReflectiveOperationException e) {
                continue;
            }
        }
        return "";
    }
}
